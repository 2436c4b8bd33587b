#pragma once
#include <QDebug>
#include <QString>

#include <exception>
#include <typeinfo>

// The class name of an exception, readable where the compiler can tell it.
QString ExceptionClassName(const std::exception &e);

// Frames are written by other hands: a failing frame operation must not stop
// a tab switch, a click or a save half way. Runs f; an exception is logged
// once with what failed (what names the operation, never a value of the
// user's, a password or a request line) and the caller goes on. True when f
// ran through.
template <class F> bool Guarded(const QString &what, F &&f)
{
    try {
        f();
        return true;
    } catch (const std::exception &e) {
        qWarning().noquote() << what << "failed:" << ExceptionClassName(e)
                             << "error raised, with message :" << e.what();
    } catch (...) {
        qWarning().noquote() << what << "failed with an exception of unknown type";
    }
    return false;
}
