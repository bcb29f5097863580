// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstring>

// The bytes a field of width keeps of value: those before an embedded NUL,
// cut to fit. A value that fits only without its newline keeps every other
// byte and loses the newline, which the configuration file writer puts back,
// so a full-width value survives any number of saves. A longer value is cut;
// when it ends in a newline the cut keeps that newline as the last byte so
// the value still ends its line when it is written to a file.
QByteArray fitToField(QByteArrayView value, std::size_t width);

// A fixed-capacity, zero-terminated byte string. Width counts the terminating
// zero, so a field of width 8 holds at most 7 bytes. Bytes are kept exactly as
// given: no character-set conversion ever happens here. A value is kept as
// fitToField gives it.
class FieldRef {
public:
    FieldRef(char* data, std::size_t width) : data_(data), width_(width) {}

    std::size_t width() const { return width_; }
    const char* c_str() const { return data_; }
    QByteArray bytes() const { return QByteArray(data_, int(std::strlen(data_))); }
    bool isEmpty() const { return data_[0] == '\0'; }

    void assign(QByteArrayView value);
    // A value already cut to the field (body and a newline at most width - 1
    // bytes, no NUL), as storedValueView gives it: assign without a copy.
    void assignFitted(QByteArrayView body, bool newline);
    void clear() { std::memset(data_, 0, width_); }

private:
    char* data_;
    std::size_t width_;
};

template <std::size_t Width> class TextField {
    static_assert(Width >= 2, "a field holds at least one byte and its terminator");

public:
    static constexpr std::size_t width = Width;

    TextField() = default;

    FieldRef ref() { return FieldRef(data_, Width); }
    const char* c_str() const { return data_; }
    QByteArray bytes() const { return QByteArray(data_, int(std::strlen(data_))); }
    bool isEmpty() const { return data_[0] == '\0'; }

    void assign(QByteArrayView value) { ref().assign(value); }
    TextField& operator=(QByteArrayView value) {
        assign(value);
        return *this;
    }
    void clear() { ref().clear(); }

    bool operator==(QByteArrayView other) const { return QByteArrayView(data_) == other; }
    bool operator!=(QByteArrayView other) const { return !(*this == other); }

private:
    char data_[Width] = {};
};
