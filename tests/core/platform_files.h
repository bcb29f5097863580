#pragma once

#include <QByteArray>

#include <functional>

// Runs work while this process may not write files beyond limit bytes, so
// that a write really fails part way. Returns false, without running work,
// where the platform has no such limit.
bool withFileSizeLimit(long long limit, const std::function<void()>& work);
