/*
 * Expands each line feed: on Windows "a\nb" becomes "a\r\nb".
 */
#include "platform_expect.h"

QByteArray withNativeLineEnds(QByteArray text) {
    return text.replace("\n", nativeLineEnd());
}
