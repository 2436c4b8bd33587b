/*
 * Gives the type name of an exception, demangled where the compiler's ABI offers it and raw
 * otherwise.
 */
#include "FrameGuard.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

QString ExceptionClassName(const std::exception &e)
{
    const char *name = typeid(e).name();
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    const std::unique_ptr<char, void (*)(void *)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                           std::free);
    if (status == 0 && readable)
        return QString::fromLatin1(readable.get());
#endif
    return QString::fromLatin1(name);
}
