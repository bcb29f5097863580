// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <array>

namespace {

constexpr std::array<int, 4> kSizes = {16, 32, 48, 256};

// Serves each size from its own picture, read the first time it is asked for.
class AppIconEngine : public QIconEngine {
public:
    explicit AppIconEngine(int largest) : largest_(largest) {}

    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("velk-app-icon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kSizes) {
            if (size <= largest_)
                sizes << QSize(size, size);
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest picture that covers the size, scaled down when larger.
        int index = 0;
        while (index + 1 < int(kSizes.size()) && kSizes[index + 1] <= largest_ &&
               kSizes[index] < qMax(size.width(), size.height()))
            ++index;
        QPixmap& picture = pictures_[index];
        if (picture.isNull()) {
            // The format is named so that no image plug-in is probed.
            QImageReader reader(QStringLiteral(":/icons/velk_%1.png").arg(kSizes[index]), "png");
            picture = QPixmap::fromImage(reader.read());
        }
        if (picture.size().width() <= size.width() && picture.size().height() <= size.height())
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    int largest_;
    std::array<QPixmap, kSizes.size()> pictures_;
};

} // namespace

QIcon loadAppIcon(int largest) {
    // The pictures live in the resource library; name them here so that the
    // linker keeps them.
    Q_INIT_RESOURCE(icons);
    return QIcon(new AppIconEngine(largest));
}
