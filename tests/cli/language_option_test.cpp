// The interface language on the command line and from the locale, as the
// real program takes them.
#include "core/profile_file.h"
#include "design/project_format.h"
#include "support/program.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LanguageOption : public ::testing::Test {
protected:
    // SetUp saves a default ripple project. Exporting a ripple prints a note on standard error,
    // and the note's language tells which language the run chose.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ProfileFile file;
        ASSERT_TRUE(WriteProject(file, RippleDesign{}));
        ASSERT_TRUE(file.save(path("wave.ini")));
    }

    ProgramRun run(const QStringList& arguments, const QStringList& environment = {})
    {
        // environment entries are NAME=value strings, e.g. LANG=C, handed to RunProgramIn for the
        // child.
        return RunProgramIn(temp.path(), arguments, 30000, {}, environment);
    }
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }

    QTemporaryDir temp;
};

// The ripple export's note, in each language.
constexpr char ChineseNote[] = "水波纹需要 Android 5.0";
constexpr char EnglishNote[] = "A ripple needs Android 5.0";

} // namespace

// Any bad --lang exits with 2, one line and no standard output, before any file is written. fr is
// unknown, EN shows that values are case sensitive, and a bare --lang has no value.
TEST_F(LanguageOption, AnUnknownLanguageStopsEveryCommandBeforeItsWork)
{
    const QStringList commands[] = {
        {QStringLiteral("export"), path("wave.ini"), path("out.xml")},
        {QStringLiteral("import"), path("in.xml"), path("out.ini")},
        {QStringLiteral("render"), path("wave.ini"), path("out.png")},
        {QStringLiteral("screenshot"), path("out.png")},
    };
    for (const QStringList& command : commands) {
        for (const QStringList& option :
             {QStringList{QStringLiteral("--lang"), QStringLiteral("fr")}, QStringList{QStringLiteral("--lang=EN")},
              QStringList{QStringLiteral("--lang")}}) {
            const QStringList arguments = command + option;
            const ProgramRun failed = run(arguments);
            EXPECT_EQ(failed.exitCode, 2) << arguments.join(' ').toStdString();
            EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
            EXPECT_TRUE(failed.err.startsWith("tinterra: --lang")) << failed.err.toStdString();
            EXPECT_TRUE(failed.out.isEmpty());
        }
    }
    // out2.xml is checked too, since a ripple export would also write a second file.
    for (const char* output : {"out.xml", "out2.xml", "out.ini", "out.png"})
        EXPECT_FALSE(QFileInfo::exists(path(output))) << output;
}

TEST_F(LanguageOption, TheWindowWarnsAboutAnUnknownLanguageAndStarts)
{
    // Without a command the window starts on the offscreen platform, and --quit-when-ready ends it
    // once it is ready. A bad --lang there only warns, and the exit code is 0.
    const ProgramRun started =
        run({QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("--quit-when-ready")},
            {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    EXPECT_EQ(started.exitCode, 0) << started.err.toStdString();
    EXPECT_TRUE(started.err.contains("tinterra: ignoring --lang \"fr\"")) << started.err.toStdString();
    // It got as far as making its working folders.
    EXPECT_TRUE(QFileInfo(path("Tinterra/xml水波")).isDir());
}

TEST_F(LanguageOption, TheOptionChoosesTheLanguageOfACommandsNotesWhereverItStands)
{
    const QStringList cases[] = {
        {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("export"), path("wave.ini"), path("a.xml")},
        {QStringLiteral("export"), path("wave.ini"), path("b.xml"), QStringLiteral("--lang=en")},
    };
    for (const QStringList& arguments : cases) {
        // --lang works both before the command and after its arguments in the = form.
        const ProgramRun english = run(arguments);
        ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
        EXPECT_TRUE(english.err.contains(EnglishNote)) << english.err.toStdString();
    }
    // Over an English locale, too.
    const ProgramRun chinese =
        run({QStringLiteral("export"), path("wave.ini"), path("c.xml"), QStringLiteral("--lang"), QStringLiteral("zh")},
            {QStringLiteral("LANGUAGE=en_US")});
    // LANGUAGE=en_US is set, yet --lang zh still gives the Chinese note, so the option outranks
    // the locale.
    ASSERT_EQ(chinese.exitCode, 0) << chinese.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(chinese.err).contains(QString::fromUtf8(ChineseNote))) << chinese.err.toStdString();
    // The files written are the same in either language.
    EXPECT_TRUE(QFileInfo(path("a2.xml")).isFile());
    EXPECT_TRUE(QFileInfo(path("c2.xml")).isFile());
}

TEST_F(LanguageOption, WithoutTheOptionTheLocaleDecides)
{
    // LANGUAGE, LC_ALL and LC_MESSAGES are blanked so that LANG alone decides: zh_TW gives
    // Chinese, while C and de_DE both give English. The last row sets only LANGUAGE, to zh_CN.
    const struct {
        QStringList environment;
        const char* note;
    } cases[] = {
        {{QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
          QStringLiteral("LANG=zh_TW.UTF-8")},
         ChineseNote},
        {{QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
          QStringLiteral("LANG=C")},
         EnglishNote},
        {{QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
          QStringLiteral("LANG=de_DE.UTF-8")},
         EnglishNote},
        {{QStringLiteral("LANGUAGE=zh_CN")}, ChineseNote},
    };
    for (const auto& row : cases) {
        const ProgramRun run_ = run({QStringLiteral("export"), path("wave.ini"), path("w.xml")}, row.environment);
        // Every locale must still export successfully; only the note's language differs between
        // rows.
        ASSERT_EQ(run_.exitCode, 0) << run_.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run_.err).contains(QString::fromUtf8(row.note)))
            << row.environment.join(' ').toStdString() << ": " << run_.err.toStdString();
    }
}
