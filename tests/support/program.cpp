/*
 * Copies the built executable into the given folder and runs that copy there, with a trimmed
 * environment, returning its exit code and both output streams.
 */
#include "support/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

ProgramRun RunProgramIn(const QString& folder, const QStringList& arguments, int timeoutMs,
                        const std::function<void()>& childSetUp, const QStringList& extraEnvironment)
{
    const QString source = QString::fromUtf8(TINTERRA_EXECUTABLE);
    const QString copy = QDir(folder).filePath(QFileInfo(source).fileName());
    // An existing copy is reused; a failed copy returns a default ProgramRun, with exit code -1
    // and no output.
    if (!QFileInfo::exists(copy) && !QFile::copy(source, copy))
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so the program does not inherit this process's display, or the offscreen platform
    // that test_main may have set.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(folder).filePath(QStringLiteral("data")));
    // The interface language follows the locale, and the texts the tests
    // expect are the Chinese ones, whatever the machine's locale.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("zh_CN"));
    for (const QString& entry : extraEnvironment) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // For "LANGUAGE=", equals is 8 and size is 9, so LANGUAGE is removed rather than set to an
        // empty value.
        if (equals + 1 == entry.size())
            environment.remove(entry.left(equals));
        else
            environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
#ifdef Q_OS_UNIX
    if (childSetUp)
        process.setChildProcessModifier(childSetUp);
#else
    Q_UNUSED(childSetUp);
#endif
    process.start(copy, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, process.readAllStandardOutput(), "timed out\n" + process.readAllStandardError()};
    }
    // A crash gives -1 just as a timeout does; only the "timed out" line in err tells them apart.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
