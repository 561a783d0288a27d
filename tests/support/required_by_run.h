#pragma once
#include <QByteArray>
#include <QtTest>

// Tests that need something of the machine (root, a loop device, an
// installed catalogue) skip on a developer's machine that lacks it, but fail
// where the run asks for them by setting `variable` (to anything but 0), as
// CI does: there a skip would pass unseen.
inline bool requiredByRun(const char* variable)
{
    const QByteArray required = qgetenv(variable);
    return !required.isEmpty() && required != "0";
}

#define SKIP_OR_FAIL_WHERE_REQUIRED(variable, reason) \
    do { \
        const QByteArray reason_ = QByteArray() + (reason); \
        if (requiredByRun(variable)) \
            QFAIL((QByteArray(variable) + " is set, but " + reason_).constData()); \
        QSKIP(reason_.constData()); \
    } while (false)
