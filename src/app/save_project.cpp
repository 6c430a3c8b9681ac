#include "app/save_project.h"

#include "app/main_window.h"
#include "platform/colour_picker.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

using C = MainControls;

const ProjectEntry BackgroundEntries[] = {
    {"角度", "1", &C::组合框13},          {"角度", "2", &C::组合框_xml边角},    {"渐变角度", "1", &C::组合框_渐变角度},
    {"边框", "1", &C::选择框6},           {"阴影", "1", &C::选择框9},           {"中色", "1", &C::选择框5},
    {"xml_1", "1", &C::颜色选择器_xml_1}, {"xml_2", "1", &C::颜色选择器_xml_2}, {"xml_3", "1", &C::颜色选择器_xml_3},
    {"xml_4", "1", &C::颜色选择器_xml_4}, {"xml_5", "1", &C::颜色选择器_xml_5},
};

const ProjectEntry ClickEntries[] = {
    {"角度", "1", &C::组合框14},        {"角度", "2", &C::组合框_点击角度}, {"渐变角度", "1", &C::组合框_渐变方向},
    {"边框", "1", &C::选择框_点击边框}, {"xml_1", "1", &C::颜色选择器_t1},  {"xml_1", "2", &C::颜色选择器_t2},
    {"xml_1", "3", &C::颜色选择器_t3},  {"xml_2", "1", &C::颜色选择器_a1},  {"xml_2", "2", &C::颜色选择器_a2},
    {"xml_2", "3", &C::颜色选择器_a3},  {"xml_3", "1", &C::颜色选择器_b1},  {"xml_3", "2", &C::颜色选择器_b2},
};

const ProjectEntry RippleEntries[] = {
    {"角度", "1", &C::组合框_水波角度},
    {"xml_1", "1", &C::颜色选择器_水波色},
    {"xml_1", "2", &C::颜色选择器_水波背景色},
};

QString EntryText(const MainControls& c, const ProjectEntry& entry)
{
    struct Reader {
        const MainControls& c;
        QString operator()(QComboBox* MainControls::*list) const { return QString::number((c.*list)->currentIndex()); }
        QString operator()(QCheckBox* MainControls::*box) const
        {
            return (c.*box)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        }
        QString operator()(ColourPicker* MainControls::*picker) const { return QString::number((c.*picker)->colour()); }
    };
    return std::visit(Reader{c}, entry.control);
}

} // namespace

std::span<const ProjectEntry> ProjectEntries(int kind)
{
    switch (kind) {
    case 0:
        return BackgroundEntries;
    case 1:
        return ClickEntries;
    case 2:
        return RippleEntries;
    default:
        return {};
    }
}

QString ProjectFolder(const DesignState& state, int kind)
{
    switch (kind) {
    case 0:
        return state.BackgroundFolder;
    case 1:
        return state.ClickFolder;
    case 2:
        return state.RippleFolder;
    default:
        return {};
    }
}

bool IsProjectName(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    return QFileInfo(ProjectPath(folder, name)).absolutePath() == QDir(folder).absolutePath();
}

QString ProjectPath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QStringLiteral(".ini"));
}

bool WriteProject(MainWindow& window, int kind, const QString& path)
{
    // All entries go into one copy of the file, which then replaces it in one
    // step: the same content as writing them one by one, and no half-written
    // project when a write fails.
    std::optional<ProfileFile> file = ProfileFile::load(path);
    if (!file || !file->write(QStringLiteral("类型"), QStringLiteral("1"), QString::number(kind)))
        return false;
    for (const ProjectEntry& entry : ProjectEntries(kind)) {
        if (!file->write(QString::fromUtf8(entry.section), QString::fromUtf8(entry.key), EntryText(window.c, entry)))
            return false;
    }
    return file->save(path);
}

void SaveProject(MainWindow& window)
{
    const std::optional<QString> name =
        window.platform.inputText(&window, QStringLiteral("请输入xml文件名~"), QStringLiteral("保存工程"), QString());
    if (!name || name->isEmpty())
        return;
    const int kind = window.state.DesignMode;
    if (ProjectEntries(kind).empty())
        return;
    const QString folder = ProjectFolder(window.state, kind);
    const bool saved = IsProjectName(folder, *name) && WriteProject(window, kind, ProjectPath(folder, *name));
    const QString title = QStringLiteral("温馨提示:");
    if (!saved)
        window.platform.showMessage(&window, title, QStringLiteral("导出xml失败！"), MessageIcon::Error);
    else if (kind == 0)
        window.platform.showMessage(&window, title, QStringLiteral("导出xml成功！"), MessageIcon::Information);
    else
        window.platform.showMessage(&window, title, QStringLiteral("导出xml成功！\r\n请在-xml工程-里查看！"),
                                    MessageIcon::Information);
}
