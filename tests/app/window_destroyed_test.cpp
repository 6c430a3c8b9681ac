#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program in a real X display, its window destroyed by another client
// (not asked to close): the process must end as a close ends it.
TEST(WindowDestroyed, TheProcessEndsAsAfterAClose)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "only X11 destroys a window without asking";
#else
    for (const char* tool : {"xvfb-run", "Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("tinterra"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(TINTERRA_EXECUTABLE), program));

    // Exit codes: the program's own, 90 when its window never showed, 91 when
    // it outlived its window.
    const QString script = QStringLiteral(R"(
"$1" & pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || { kill "$pid"; exit 90; }
xdotool windowclose "$window"
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; exit $?; }
    sleep 0.1
done
kill "$pid"; exit 91
)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    // An ASan build of the program reports the leaks of the libraries a real
    // display brings in; the list of those known is beside the tests.
    const QString suppressions = QStringLiteral("suppressions=") + QString::fromUtf8(TINTERRA_LSAN_SUPPRESSIONS) +
                                 QStringLiteral(":print_suppressions=0");
    const QString lsan = environment.value(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"), lsan.isEmpty() ? suppressions : lsan + ':' + suppressions);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(folder.path());
    run.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                           QStringLiteral("sh"), program});
    ASSERT_TRUE(run.waitForFinished(90000)) << "xvfb-run did not finish";
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // It ended as a close ends it: nothing to say.
    EXPECT_EQ(run.readAllStandardError(), QByteArray());
#endif
}
