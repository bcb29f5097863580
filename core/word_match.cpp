#include "core/word_match.h"

#include "core/ascii_case.h"
#include "core/file_name.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>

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

// One character folded, as UTF-8; folding goes character by character, so
// each is worked out once and then looked up.
const QByteArray& foldedCharacter(char32_t c) {
    thread_local QHash<char32_t, QByteArray> folded;
    auto at = folded.find(c);
    if (at == folded.end()) {
        QByteArray out;
        appendFolded(out, QString::fromUcs4(&c, 1));
        at = folded.insert(c, out);
    }
    return *at;
}

// The character a UTF-8 sequence of two to four bytes at text[i] encodes, and
// its length; a length of 0 where the bytes are no such sequence.
char32_t decodeUtf8(QByteArrayView text, qsizetype i, int& length) {
    const uchar lead = uchar(text[i]);
    length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || i + length > text.size()) {
        length = 0;
        return 0;
    }
    char32_t c = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(text[i + k]);
        if ((next & 0xc0) != 0x80) {
            length = 0;
            return 0;
        }
        c = (c << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and beyond the last code point are no characters.
    static const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) {
        length = 0;
        return 0;
    }
    return c;
}

// Most names are ASCII, and most of the rest valid UTF-8: those are folded
// byte by byte and character by character, without a round trip through
// UTF-16. Other bytes are folded by what the name shows.
void appendFoldedName(QByteArray& out, QByteArrayView name) {
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < name.size();) {
        qsizetype ascii = i;
        while (ascii < name.size() && uchar(name[ascii]) < 0x80)
            ++ascii;
        if (ascii > i) {
            appendAsciiLower(out, name.sliced(i, ascii - i));
            i = ascii;
            continue;
        }
        int length = 0;
        const char32_t c = decodeUtf8(name, i, length);
        if (length == 0) {
            out.truncate(start);
            appendFolded(out, fileNameText(name));
            return;
        }
        out.append(foldedCharacter(c));
        i += length;
    }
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
    // Folded, most names keep their length: one allocation for all.
    qsizetype bytes = 0;
    for (int row = 0; row < count; ++row)
        bytes += nameAt(row).size();
    buffer_.reserve(bytes + bytes / 8);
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
    const int n = size();
    std::vector<int> rows;
    if (words.isEmpty()) {
        rows.resize(std::size_t(n));
        for (int row = 0; row < n; ++row)
            rows[std::size_t(row)] = row;
        return rows;
    }
    // Each word is looked for through the whole buffer at once, which skips
    // from one occurrence to the next instead of starting over in every name.
    std::vector<int> held(std::size_t(n), 0); // per row, how many words it holds so far
    const char* const begin = buffer_.constData();
    const char* const end = begin + buffer_.size();
    for (int w = 0; w < int(words.size()); ++w) {
        const QByteArray& word = words[w];
        const std::boyer_moore_horspool_searcher searcher(word.begin(), word.end());
        const char* from = begin;
        while (from < end) {
            const char* hit = std::search(from, end, searcher);
            if (hit == end)
                break;
            const auto at = quint32(hit - begin);
            // The name the occurrence starts in; one that runs on into the
            // next name is none.
            const int row =
                int(std::upper_bound(offsets_.begin(), offsets_.end(), at) - offsets_.begin()) - 1;
            const quint32 rowEnd = offsets_[std::size_t(row) + 1];
            if (at + quint32(word.size()) > rowEnd) {
                from = hit + 1;
                continue;
            }
            if (held[std::size_t(row)] == w)
                held[std::size_t(row)] = w + 1;
            from = begin + rowEnd;
        }
    }
    const int all = int(words.size());
    for (int row = 0; row < n; ++row) {
        if (held[std::size_t(row)] == all)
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
