#include "app/project_actions.h"

#include "app/project_folders.h"
#include "core/file_writer.h"
#include "core/profile_file.h"
#include "design/colour_names.h"
#include "design/colour_resolver.h"
#include "design/colour_resource_files.h"
#include "design/design_document.h"
#include "design/design_lists.h"
#include "design/drawable_files.h"
#include "design/drawable_import_file.h"
#include "design/project_format.h"
#include "design/resource_name.h"
#include "desktop/common_file_dialog.h"
#include "desktop/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <utility>

namespace {

QString MessageTitle()
{
    return QCoreApplication::translate("SaveProject", "温馨提示:");
}

QString CannotWrite(const QString& path, const QString& shownReason)
{
    return QCoreApplication::translate("ProjectActions", "不能写入 %1：%2")
        .arg(QDir::toNativeSeparators(path), shownReason);
}

QString CannotWrite(const FileWriteResult& result)
{
    return CannotWrite(result.path, ShownReason(result.failure));
}

// A save into a kind's working folder that a link would take elsewhere.
QString LinksOutsideReason()
{
    return QCoreApplication::translate("ProjectActions", "它是指向工程文件夹以外的链接");
}

bool IsDrawableName(const QString& path)
{
    return path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
}

} // namespace

QString ShownReason(const FileFailure& failure)
{
    // The old content of a file kept elsewhere is told as the command line tells it.
    if (!failure.keptCopy.isEmpty())
        return EnglishReason(failure);
    switch (failure.problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Missing:
        return QCoreApplication::translate("ProjectActions", "文件不存在");
    case FileProblem::NotRegularFile:
        return QCoreApplication::translate("ProjectActions", "不是普通文件");
    case FileProblem::NoSuchFolder:
        return QCoreApplication::translate("ProjectActions", "文件夹不存在");
    case FileProblem::ReadOnly:
        return QCoreApplication::translate("ProjectActions", "文件是只读的");
    case FileProblem::LinkLoop:
        return QCoreApplication::translate("ProjectActions", "链接绕成了圈");
    case FileProblem::NamedTwice:
        return QCoreApplication::translate("ProjectActions", "同一次写入里出现了两次");
    case FileProblem::LockNotRegular:
        return QCoreApplication::translate("ProjectActions", "它的锁文件不是普通文件");
    case FileProblem::LockHeld:
        return QCoreApplication::translate("ProjectActions", "另一个导出正在写这个文件");
    case FileProblem::ShortWrite:
        return QCoreApplication::translate("ProjectActions", "没能写完，磁盘可能已满");
    case FileProblem::WriteFailed:
        return QCoreApplication::translate("ProjectActions", "写入失败");
    case FileProblem::TooLarge:
        return QCoreApplication::translate("ProjectActions", "文件大于 %1 MiB").arg(failure.limit / (1024 * 1024));
    case FileProblem::ProfileWouldBeTooLarge:
        return QCoreApplication::translate("ProjectActions", "工程文件会大于 1 MiB，打开时读不进来");
    case FileProblem::Refused:
        return QCoreApplication::translate("ProjectActions", "拒绝写入：%1").arg(failure.detail);
    case FileProblem::System:
        return failure.detail; // Qt's and the system's words come translated
    // Rare failures that name a path or the system's words: as the command line tells them.
    case FileProblem::NotAFolder:
    case FileProblem::CannotMakeFolder:
    case FileProblem::NotLocked:
    case FileProblem::CannotMakeLock:
    case FileProblem::CannotKeepOldCopy:
    case FileProblem::CannotTakePlace:
    case FileProblem::CannotEncodePng:
        return EnglishReason(failure);
    }
    return {};
}

void PrepareXmlSaveDialog(CommonFileDialog& dialog)
{
    // The shared dialog may remember a project file from opening one: an export never suggests it.
    if (!dialog.settings.fileName.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        dialog.settings.fileName.clear();
    dialog.settings.kind = FileDialogKind::Save;
    dialog.settings.filter = QCoreApplication::translate("Exports", "xml文件（*.xml）|*.xml");
    dialog.settings.defaultExtension = QStringLiteral("xml");
}

ProjectActions::ProjectActions(DesignDocument& document, Platform& platform, const DesignState& folders,
                               CommonFileDialog& fileDialog, std::function<DesignKind()> kindOnShow, QWidget* parent)
    : QObject(parent), document_(document), platform_(platform), folders_(folders), fileDialog_(fileDialog),
      kindOnShow_(std::move(kindOnShow)), parent_(parent)
{
}

void ProjectActions::fail(const QString& headline, const QString& detail)
{
    platform_.showMessage(parent_, MessageTitle(), detail.isEmpty() ? headline : headline + QLatin1Char('\n') + detail,
                          MessageIcon::Error);
}

bool ProjectActions::maybeSave()
{
    const std::vector<DesignKind> modified = document_.modifiedDesigns();
    if (modified.empty())
        return true;
    const auto nameOf = [this](DesignKind kind) {
        const QString file = document_.designFile(kind);
        return file.isEmpty() ? QCoreApplication::translate("ProjectActions", "未命名")
                              : QFileInfo(file).completeBaseName();
    };
    // The question names every design that would be lost, each by its own file.
    QString text;
    if (modified.size() == 1 && document_.projectKind() == modified.front()) {
        text = QCoreApplication::translate("ProjectActions", "保存对 %1 的修改？").arg(nameOf(modified.front()));
    } else {
        const QStringList captions = DesignTabCaptions();
        text = QCoreApplication::translate("ProjectActions", "保存对这些设计的修改？");
        for (const DesignKind kind : modified)
            text += QLatin1Char('\n') + QCoreApplication::translate("ProjectActions", "%1（%2）")
                                            .arg(nameOf(kind), captions.at(DesignKindNumber(kind)));
    }
    const Answer answer = platform_.askQuestion(parent_, MessageTitle(), text,
                                                {Answer::Save, Answer::Discard, Answer::Cancel}, Answer::Save);
    switch (answer) {
    case Answer::Save:
        for (const DesignKind kind : modified) {
            // A design opened from or saved to a project file goes back to it;
            // any other is asked a name, as a first save is.
            const QString file = document_.designFile(kind);
            const bool ownProject = !file.isEmpty() && !IsDrawableName(file) &&
                                    SameFile(QFileInfo(file).absolutePath(), ProjectFolder(folders_, kind));
            if (!(ownProject ? writeProject(kind, file) : saveUnderName(kind, true)))
                return false;
        }
        return true;
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

bool ProjectActions::save()
{
    return saveUnderName(kindOnShow_(), true);
}

bool ProjectActions::saveAs()
{
    return saveUnderName(kindOnShow_(), false);
}

bool ProjectActions::saveUnderName(DesignKind kind, bool offerOwnName)
{
    // The name of the file the design came from or was saved to is offered;
    // a design without one is saved as a new project of its kind.
    const QString offered = offerOwnName ? QFileInfo(document_.designFile(kind)).completeBaseName() : QString();
    const std::optional<QString> name =
        platform_.inputText(parent_, QCoreApplication::translate("SaveProject", "请输入xml文件名~"),
                            offerOwnName ? QCoreApplication::translate("SaveProject", "保存工程")
                                         : QCoreApplication::translate("ProjectActions", "另存工程"),
                            offered);
    if (!name || name->isEmpty())
        return false;
    const QString headline = QCoreApplication::translate("SaveProject", "导出xml失败！");
    const QString folder = ProjectFolder(folders_, kind);
    if (!IsProjectName(folder, *name)) {
        fail(headline, QCoreApplication::translate("ProjectActions", "“%1”不能用作工程名。").arg(*name));
        return false;
    }
    const QString path = ProjectPath(folder, *name);
    // What is not a project file (a folder, a device) is refused below, not offered for replacing.
    if (QFileInfo(path).isFile() && !SameFile(path, document_.designFile(kind)) && !LinksOutside(folder, path)) {
        const Answer replace = platform_.askQuestion(
            parent_, MessageTitle(),
            QCoreApplication::translate("ProjectActions", "工程“%1”已存在。要替换它吗？").arg(*name),
            {Answer::Yes, Answer::No}, Answer::No);
        if (replace != Answer::Yes)
            return false;
    }
    return writeProject(kind, path);
}

bool ProjectActions::writeProject(DesignKind kind, const QString& path)
{
    const QString headline = QCoreApplication::translate("SaveProject", "导出xml失败！");
    // A save into the working folders never writes outside them.
    if (LinksOutside(ProjectFolder(folders_, kind), path)) {
        fail(headline, CannotWrite(path, LinksOutsideReason()));
        return false;
    }
    // All entries go into one copy of the file, which then replaces it in one
    // step, keeping the entries of the file this program does not write.
    ProfileRead read = ProfileFile::readFile(path);
    if (!read.file) {
        fail(headline, CannotWrite(path, ShownReason(read.failure)));
        return false;
    }
    if (!WriteProject(*read.file, document_.design(kind))) {
        fail(headline, QCoreApplication::translate("ProjectActions", "设计里有工程文件存不下的值。"));
        return false;
    }
    if (const FileWriteResult saved = read.file->save(path); !saved) {
        fail(headline, CannotWrite(saved));
        return false;
    }
    document_.markSaved(kind, path);
    emit written({path}, {});
    platform_.showMessage(parent_, MessageTitle(),
                          kind == DesignKind::Background
                              ? QCoreApplication::translate("SaveProject", "导出xml成功！")
                              : QCoreApplication::translate("SaveProject", "导出xml成功！\r\n请在-xml工程-里查看！"),
                          MessageIcon::Information);
    return true;
}

void ProjectActions::exportDesign()
{
    exportDesign(kindOnShow_());
}

void ProjectActions::exportDesign(DesignKind kind)
{
    PrepareXmlSaveDialog(fileDialog_);
    // The click export opens where the dialog was last left; the others on the desktop.
    if (kind != DesignKind::Click)
        fileDialog_.settings.initialFolder = platform_.desktopFolder();
    const std::optional<QString> path = fileDialog_.show();
    if (!path)
        return;
    const QString headline = QCoreApplication::translate("Exports", "导出xml失败！");
    // The dialog is modal, so the design is as the user left it.
    const AnyDesign& design = document_.design(kind);
    // Named colours go to the app's res folder: the one the drawable is in, or one the user chooses.
    QString resDir;
    if (!ColourResourcesOf(design).empty()) {
        resDir = ResFolderOfDrawable(*path);
        if (resDir.isEmpty()) {
            const std::optional<QString> chosen = platform_.chooseFolder(
                parent_, QCoreApplication::translate("ProjectActions", "选择 res 文件夹：颜色名写入 values/colors.xml"),
                QFileInfo(*path).absolutePath());
            if (!chosen)
                return;
            resDir = *chosen;
        }
    }
    const ExportFiles files = ExportFilesFor(design, *path, resDir);
    if (files.badRippleName) {
        fail(headline, QCoreApplication::translate("ProjectActions", "“%1”不能用作水波纹的文件名。")
                           .arg(QFileInfo(*path).fileName()));
        return;
    }
    // The export must not replace the project it was made from.
    for (const QString& file : files.paths())
        if (SameFile(file, document_.projectFile())) {
            fail(headline, CannotWrite(file, QCoreApplication::translate("ProjectActions", "这是打开的工程文件")));
            return;
        }
    const ExportWritten exported = WriteExportFiles(files);
    if (!exported.colourFileProblem.isEmpty()) {
        fail(headline, exported.colourFileProblem);
        return;
    }
    if (!exported) {
        fail(headline, CannotWrite(exported.result));
        return;
    }
    // The XML view names the ripple's files as they were last written.
    if (kind == DesignKind::Ripple) {
        rippleName_ = RippleNameOfFile(QFileInfo(*path).fileName());
        emit rippleNameChanged();
    }
    // Colours the app already had that the export changed are told, not just made.
    emit written(exported.paths, ExportNotes(QFileInfo(exported.paths.first()).fileName(), kind == DesignKind::Ripple) +
                                     ColourChangeNotes(exported.changes));
}

bool ProjectActions::createProject(DesignKind kind, const QString& name)
{
    const QString folder = ProjectFolder(folders_, kind);
    // A name that would leave the kind's folder is refused like an empty one.
    if (!IsProjectName(folder, name) || !maybeSave())
        return false;
    const QString path = ProjectPath(folder, name);
    if (LinksOutside(folder, path)) {
        fail(QCoreApplication::translate("ProjectActions", "新建工程失败！"), CannotWrite(path, LinksOutsideReason()));
        return false;
    }
    // Only the kind entry: an existing file keeps its other entries.
    ProfileRead read = ProfileFile::readFile(path);
    if (!read.file) {
        fail(QCoreApplication::translate("ProjectActions", "新建工程失败！"),
             CannotWrite(path, ShownReason(read.failure)));
        return false;
    }
    read.file->write(QStringLiteral("类型"), QStringLiteral("1"), QString::number(DesignKindNumber(kind)));
    if (const FileWriteResult saved = read.file->save(path); !saved) {
        fail(QCoreApplication::translate("ProjectActions", "新建工程失败！"), CannotWrite(saved));
        return false;
    }
    document_.startProject(kind, path);
    emit opened(kind);
    return true;
}

void ProjectActions::openWithDialog()
{
    fileDialog_.settings.kind = FileDialogKind::Open;
    fileDialog_.settings.filter =
        QCoreApplication::translate("OpenProject", "xml配置文件（*.ini）|*.ini|Android drawable（*.xml）|*.xml");
    fileDialog_.settings.initialFolder = RootWorkingFolder(platform_.runDirectory());
    fileDialog_.settings.defaultExtension = QStringLiteral("ini");
    if (const std::optional<QString> path = fileDialog_.show())
        openFile(*path);
}

bool ProjectActions::openFile(const QString& path)
{
    return IsDrawableName(path) ? openDrawable(path) : openProfile(std::nullopt, path);
}

bool ProjectActions::openProject(DesignKind kind, const QString& path)
{
    return openProfile(kind, path);
}

bool ProjectActions::openProfile(std::optional<DesignKind> listKind, const QString& path)
{
    if (!maybeSave())
        return false;
    const ProfileRead read = ProfileFile::readFile(path);
    if (!read.file || !QFileInfo::exists(path)) {
        const QString reason = ShownReason(read.file ? FileFailure{FileProblem::Missing} : read.failure);
        platform_.showMessage(parent_, MessageTitle(),
                              QCoreApplication::translate("ProjectActions", "不能打开工程 %1：%2")
                                  .arg(QDir::toNativeSeparators(path), reason),
                              MessageIcon::Error);
        return false;
    }
    const std::optional<DesignKind> kind = listKind ? listKind : DesignKindFromNumber(ReadProjectKind(*read.file));
    // A kind entry that names no design changes only the open project.
    document_.open(path, kind, kind ? std::optional(ReadProject(*kind, *read.file)) : std::nullopt);
    emit opened(kind);
    return true;
}

bool ProjectActions::openDrawable(const QString& path)
{
    if (!maybeSave())
        return false;
    const ImportResult result = ImportDrawableFile(path);
    if (result.refused) {
        platform_.showMessage(parent_, MessageTitle(),
                              QCoreApplication::translate("OpenDrawable", "不能打开这个文件：%1").arg(result.refusal),
                              MessageIcon::Error);
        return false;
    }
    // The designer shows only what a project can hold.
    if (!ProjectCanHold(result.imported.design)) {
        platform_.showMessage(parent_, MessageTitle(), QCoreApplication::translate("OpenDrawable", "不能打开这个文件"),
                              MessageIcon::Error);
        return false;
    }
    document_.open(path, result.imported.kind, result.imported.design);
    emit opened(result.imported.kind);
    if (!result.imported.changes.empty())
        platform_.showMessage(parent_, MessageTitle(),
                              QCoreApplication::translate("OpenDrawable", "为了放进设计器，改动了这些地方：\n") +
                                  DescribeChanges(result.imported.changes),
                              MessageIcon::Information);
    return true;
}
