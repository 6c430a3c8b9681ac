// Why a file could not be read or written, as the window and the command line
// tell it: one text per kind of failure, the same words as ever.
#include "app/interface_language.h"
#include "app/project_actions.h"
#include "core/file_failure.h"
#include "support/file_problems.h"
#include "support/untranslated.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

class FailureReasons : public ::testing::Test {
protected:
    // Removes every translation loaded during the test, so one test's language does not carry into
    // the next.
    void TearDown() override { RemoveEveryTranslation(); }

    // The window's reason for each failure in one language.
    std::vector<std::string> shown(InterfaceLanguage language, const std::vector<FileFailure>& failures)
    {
        // Switching the language is checked, and each failure's window text is then collected in
        // the same order as the input.
        EXPECT_TRUE(UseInterfaceLanguage(language));
        std::vector<std::string> texts;
        for (const FileFailure& failure : failures)
            texts.push_back(ShownReason(failure).toStdString());
        return texts;
    }
};

} // namespace

TEST_F(FailureReasons, TheWindowSaysWhatItAlwaysSaidInBothLanguages)
{
    // One row per failure, with its window text in each language; rows without a translation read
    // the same in both.
    const struct {
        FileFailure failure;
        const char* chinese;
        const char* english;
    } cases[] = {
        {{FileProblem::Missing}, "文件不存在", "no such file"},
        {{FileProblem::NotRegularFile}, "不是普通文件", "not a regular file"},
        {{FileProblem::NoSuchFolder}, "文件夹不存在", "no such folder"},
        {{FileProblem::NotAFolder, "/a/b"}, "not a folder: /a/b", "not a folder: /a/b"},
        {{FileProblem::CannotMakeFolder, "/a/b"}, "cannot make the folder /a/b", "cannot make the folder /a/b"},
        {{FileProblem::ReadOnly}, "文件是只读的", "the file is read-only"},
        {{FileProblem::LinkLoop}, "链接绕成了圈", "its links go round in a loop"},
        {{FileProblem::NamedTwice}, "同一次写入里出现了两次", "named twice in one write"},
        {{FileProblem::NotLocked}, "not locked for the write", "not locked for the write"},
        {{FileProblem::LockNotRegular}, "它的锁文件不是普通文件", "its lock file is not a regular file"},
        {{FileProblem::LockHeld}, "另一个导出正在写这个文件", "another export of this file is running"},
        {{FileProblem::CannotMakeLock}, "cannot make its lock", "cannot make its lock"},
        {{FileProblem::ShortWrite}, "没能写完，磁盘可能已满", "not everything was written; the disk may be full"},
        {{FileProblem::WriteFailed}, "写入失败", "the write failed"},
        {{FileProblem::CannotKeepOldCopy, "E"},
         "cannot keep a copy of the old file: E",
         "cannot keep a copy of the old file: E"},
        {{FileProblem::CannotTakePlace, "E"}, "cannot take the file's place: E", "cannot take the file's place: E"},
        {KeptCopy({FileProblem::CannotTakePlace, "E"}, "/r/k"),
         "cannot take the file's place: E; its old content is kept in /r/k",
         "cannot take the file's place: E; its old content is kept in /r/k"},
        {{FileProblem::CannotEncodePng}, "cannot encode the image as PNG", "cannot encode the image as PNG"},
        {{FileProblem::TooLarge, {}, 1024 * 1024}, "文件大于 1 MiB", "larger than 1 MiB"},
        {{FileProblem::ProfileWouldBeTooLarge},
         "工程文件会大于 1 MiB，打开时读不进来",
         "the project would be larger than the 1 MiB a project file can be, and could not be opened again"},
        {{FileProblem::Refused, "R"}, "拒绝写入：R", "refused: R"},
        {{FileProblem::System, "No space left on device"}, "No space left on device", "No space left on device"},
    };
    std::vector<FileFailure> failures;
    std::set<FileProblem> covered;
    for (const auto& c : cases) {
        failures.push_back(c.failure);
        covered.insert(c.failure.problem);
    }
    // Every problem listed by EveryProblem must have a row, so a new problem without expected
    // words fails here.
    for (const FileProblem problem : EveryProblem())
        EXPECT_TRUE(covered.count(problem)) << "no case for problem " << int(problem);

    const std::vector<std::string> chinese = shown(InterfaceLanguage::Chinese, failures);
    const std::vector<std::string> english = shown(InterfaceLanguage::English, failures);
    // Rows and texts share one index because failures was filled in the order of cases.
    for (std::size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(int(failures[i].problem));
        EXPECT_EQ(chinese[i], cases[i].chinese);
        EXPECT_EQ(english[i], cases[i].english);
    }
}

// A kind of failure added without its words at either edge is caught here:
// each has a text of its own on the command line and in both of the
// window's languages.
TEST_F(FailureReasons, EveryProblemHasItsOwnWordsAtEachEdge)
{
    std::vector<FileFailure> failures;
    // Each failure gets detail text and a size of 1024 * 1024, so a problem whose words need a
    // detail or a size has one to show.
    for (const FileProblem problem : EveryProblem())
        failures.push_back({problem, QStringLiteral("the system's words"), 1024 * 1024});

    std::vector<std::string> commandLine;
    for (const FileFailure& failure : failures)
        commandLine.push_back(EnglishReason(failure).toStdString());
    // Three sets of texts are checked: the command line's English, and the window's Chinese and
    // English.
    const std::vector<std::vector<std::string>> edges = {commandLine, shown(InterfaceLanguage::Chinese, failures),
                                                         shown(InterfaceLanguage::English, failures)};
    for (const std::vector<std::string>& texts : edges) {
        std::set<std::string> distinct;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].empty()) << "problem " << int(failures[i].problem);
            // insert's second is false when the same text was already seen, so two problems
            // sharing words fail here.
            EXPECT_TRUE(distinct.insert(texts[i]).second)
                << "problem " << int(failures[i].problem) << " shares its text: " << texts[i];
        }
    }
    // No failure, no reason.
    EXPECT_TRUE(EnglishReason({}).isEmpty());
    // A default FileFailure gives an empty reason at both edges.
    EXPECT_TRUE(ShownReason({}).isEmpty());
}
