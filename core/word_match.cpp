#include "core/word_match.h"

#include "core/ascii_case.h"
#include "core/file_name.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace {

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

void appendAsciiLower(QByteArray& out, QByteArrayView bytes) {
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    char* to = out.data() + at;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = asciiLower(bytes[i]);
}

void appendFolded(QByteArray& out, QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (!c.isMark())
            kept.append(c);
    }
    out.append(kept.toCaseFolded().toUtf8());
}

// Most names are ASCII: those are folded byte by byte, without a round trip
// through UTF-16.
void appendFoldedName(QByteArray& out, QByteArrayView name) {
    if (isAscii(name))
        appendAsciiLower(out, name);
    else
        appendFolded(out, fileNameText(name));
}

bool holds(QByteArrayView haystack, const QByteArray& word) {
    if (word.size() > haystack.size())
        return false;
    if (word.size() == 1)
        return std::memchr(haystack.data(), word[0], size_t(haystack.size())) != nullptr;
    return haystack.indexOf(QByteArrayView(word)) >= 0;
}

} // namespace

QByteArray foldForMatching(QStringView text) {
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    if (isAscii(utf8))
        appendAsciiLower(out, utf8);
    else
        appendFolded(out, text);
    return out;
}

QByteArray foldNameForMatching(QByteArrayView name) {
    QByteArray out;
    appendFoldedName(out, name);
    return out;
}

QList<QByteArray> matchWords(QStringView typed) {
    QList<QByteArray> words;
    for (QStringView word : typed.split(u' ', Qt::SkipEmptyParts)) {
        for (QStringView part : word.split(u'\t', Qt::SkipEmptyParts)) {
            QByteArray folded = foldForMatching(part);
            if (!folded.isEmpty() && !words.contains(folded))
                words << folded;
        }
    }
    return words;
}

bool holdsEveryWord(QByteArrayView foldedName, const QList<QByteArray>& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const QByteArray& word) { return holds(foldedName, word); });
}

bool wordsNarrow(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    return std::all_of(before.begin(), before.end(), [&](const QByteArray& old) {
        return std::any_of(after.begin(), after.end(),
                           [&](const QByteArray& word) { return word.contains(old); });
    });
}

void NameMatcher::setNames(int count, const NameAt& nameAt) {
    buffer_.clear();
    offsets_.assign(1, 0);
    offsets_.reserve(std::size_t(count) + 1);
    for (int row = 0; row < count; ++row) {
        appendFoldedName(buffer_, nameAt(row));
        offsets_.push_back(quint32(buffer_.size()));
    }
}

QByteArrayView NameMatcher::folded(int row) const {
    const quint32 from = offsets_[std::size_t(row)];
    return QByteArrayView(buffer_.constData() + from, offsets_[std::size_t(row) + 1] - from);
}

std::vector<int> NameMatcher::matching(const QList<QByteArray>& words) const {
    std::vector<int> rows;
    const int n = size();
    rows.reserve(std::size_t(n));
    for (int row = 0; row < n; ++row) {
        if (holdsEveryWord(folded(row), words))
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> NameMatcher::matchingAmong(const QList<QByteArray>& words,
                                            const std::vector<int>& among) const {
    std::vector<int> rows;
    rows.reserve(among.size());
    for (int row : among) {
        if (row >= 0 && row < size() && holdsEveryWord(folded(row), words))
            rows.push_back(row);
    }
    return rows;
}
