// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/startuperror.h"

#include "core/exceptions.h"
#include "widgets/messagebox.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <QCoreApplication>
#include <QFileInfo>
#include <typeinfo>

using namespace Zelvar;

namespace
{

// The address as an offset into the loaded file that holds it, so it can be looked up in the
// program with a map file or addr2line whatever address the loader chose.
QString RelativeAddress(const void *address)
{
    quintptr offset = reinterpret_cast<quintptr>(address);
    Dl_info info{};
    if (address && dladdr(address, &info) && info.dli_fbase)
        offset -= reinterpret_cast<quintptr>(info.dli_fbase);
    return QStringLiteral("%1").arg(offset, 8, 16, QChar(u'0')).toUpper();
}

QString ForeignClassName(const std::exception &error)
{
    const char *mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
}

} // namespace

QString StartupErrorText(const std::exception &error)
{
    QString className;
    QString message;
    const void *address = nullptr;
    if (const auto *own = dynamic_cast<const Exception *>(&error)) {
        className = QString::fromLatin1(own->ClassName());
        message = own->Message();
        address = own->RaiseAddress();
    } else {
        className = ForeignClassName(error);
        message = QString::fromLocal8Bit(error.what());
    }
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString dot =
        message.isEmpty() || message.endsWith(u'.') ? QString() : QStringLiteral(".");
    return QStringLiteral("Exception %1 in Modul %2 bei %3.\n%4%5")
        .arg(className, module, RelativeAddress(address), message, dot);
}

void ShowStartupError(const std::exception &error) noexcept
{
    try {
        ShowMessageBox({nullptr, StartupErrorText(error), QStringLiteral("Anwendungsfehler"),
                        QMessageBox::Critical});
    } catch (...) {
        // The text could not even be built: the bare message, so the reason is not lost.
        std::fputs("Anwendungsfehler: ", stderr);
        WriteErrorLine(std::string_view(error.what()));
    }
}
