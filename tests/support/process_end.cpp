#include "process_end.h"

bool waitForEnd(QProcess& process, int timeoutMs) {
    if (process.state() == QProcess::NotRunning)
        return process.error() != QProcess::FailedToStart;
    return process.waitForFinished(timeoutMs);
}
