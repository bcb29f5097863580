#pragma once

#include <QStringList>

#include <optional>

// A command (program first) wrapped so that it runs where permission bits
// bind: as it is, or as the user nobody when this process is root, which
// ignores them. None where directory permissions cannot be set that way.
std::optional<QStringList> commandAsOrdinaryUser(const QStringList& command);
