/*
 * Joins a fixture name to the directory that VELK_CORE_FIXTURES sets at build time.
 */
#include "core_test_files.h"

QString coreFixture(const QString& name) {
    return QStringLiteral(VELK_CORE_FIXTURES "/") + name;
}
