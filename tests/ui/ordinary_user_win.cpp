#include "ordinary_user.h"

// A read-only attribute does not stop files being created in a directory.
std::optional<QStringList> commandAsOrdinaryUser(const QStringList&) {
    return std::nullopt;
}
