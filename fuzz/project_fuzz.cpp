// Arbitrary bytes as a profile file and as a project file opened in the main
// window. Besides crashes, hangs and runaway memory, it checks that what is
// written reads back and that opening leaves every list on one of its items.
#include "app/main_window.h"
#include "app/project_actions.h"
#include "colour/palette_fill.h"
#include "core/profile_file.h"
#include "core/profile_file.h"
#include "design/design_document.h"
#include "desktop/scripted_platform.h"
#include "desktop/scripted_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Session {
    QTemporaryDir temp;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
    QString project;
};

Session* session = nullptr;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The input split into the file and one entry to write into it.
struct Input {
    QByteArray file;
    QString section, key, value;
};

Input Split(const std::uint8_t* data, std::size_t size)
{
    // The last three bytes' worth of lengths pick the entry from the tail.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Input input;
    if (bytes.size() < 3) {
        input.file = bytes;
        return input;
    }
    const qsizetype tail = bytes.size() - 3;
    qsizetype lengths[3] = {uchar(bytes[tail]) % 16, uchar(bytes[tail + 1]) % 16, uchar(bytes[tail + 2]) % 16};
    qsizetype at = tail;
    QString* parts[3] = {&input.section, &input.key, &input.value};
    for (int i = 2; i >= 0; --i) {
        const qsizetype length = std::min(lengths[i], at);
        at -= length;
        *parts[i] = QString::fromUtf8(bytes.sliced(at, length));
    }
    input.file = bytes.first(at);
    return input;
}

void FuzzProfile(const Input& input)
{
    ProfileFile file = ProfileFile::fromBytes(input.file);
    const QByteArray saved = file.toBytes();
    // Saving is stable: a saved file saves to the same bytes.
    Check(ProfileFile::fromBytes(saved).toBytes() == saved);
    const QString before = file.read(input.section, input.key, QStringLiteral("\x01"));
    if (file.write(input.section, input.key, input.value)) {
        const QString expected = input.value.trimmed();
        const QString read = file.read(input.section, input.key, QStringLiteral("\x01"));
        const QString reread = ProfileFile::fromBytes(file.toBytes()).read(input.section, input.key, {});
        // Trimming is by ASCII blanks only, so compare after the same trim.
        Check(read.trimmed() == expected || read == expected);
        Check(reread == read);
    } else {
        Check(file.toBytes() == saved);
        Check(file.read(input.section, input.key, QStringLiteral("\x01")) == before);
    }
}

void FuzzOpen(const QByteArray& bytes, DesignKind listKind)
{
    {
        QFile file(session->project);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(bytes) == bytes.size());
    }
    MainWindow& window = *session->window;
    session->platform.fileDialogAnswers = {session->project};
    window.projectActions->openWithDialog();
    // Opening never asks here: an opened document is unmodified.
    Check(window.projectActions->openProject(listKind, session->project));
    Check(window.document->projectKind() == listKind && !window.document->isModified());
    for (QComboBox* list : window.findChildren<QComboBox*>())
        Check(list->count() == 0 || (list->currentIndex() >= 0 && list->currentIndex() < list->count()));
    // What the opening posted (repaint requests) is handled as the event loop
    // would, and the script's record of dialogs is not left to grow.
    QCoreApplication::sendPostedEvents();
    session->platform.fileDialogs.clear();
    session->platform.messages.clear();
    session->platform.questions.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication app(*argc, *argv);
    session = new Session;
    Check(session->temp.isValid());
    session->platform.runFolder = session->temp.path();
    session->platform.desktop = session->temp.filePath(QStringLiteral("desktop"));
    session->window = std::make_unique<MainWindow>(session->platform);
    session->window->paletteFill->stop();
    session->project = session->temp.filePath(QStringLiteral("project.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzProfile(Split(data, size));
    FuzzOpen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), static_cast<DesignKind>(size % 3));
    return 0;
}
