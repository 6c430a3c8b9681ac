/*
 * Lists the colour resources of one design in a five-column table and reports the user's edits
 * only as signals, leaving every change to the owner. showNames refills the table, and makeRow
 * builds a row's name item, two pickers, uses item and unbind button. shown_ holds the resources
 * in row order; nameAt, the rename handler and the same-as-day action all read it. Each row's
 * handlers capture the row's name when the row is made, not its index.
 */
#include "app/colours_view.h"

#include "design/colour_names.h"
#include "widgets/colour_picker.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

ColoursView::ColoursView(Platform& platform, QWidget* owner) : ToolWindow(owner), platform_(platform)
{
    setObjectName(QStringLiteral("颜色名视图"));
    setWindowTitle(tr("颜色名"));
    resize(520, 260);

    // Rows come only from showNames; the five columns follow the Column enum.
    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("颜色名视图_表"));
    table->setHorizontalHeaderLabels({tr("名称"), tr("日间"), tr("夜间"), tr("用于"), QString()});
    table->verticalHeader()->setVisible(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Only name items can be edited: the uses item allows no editing, and the other cells hold
    // widgets.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    table->horizontalHeader()->setSectionResizeMode(UsesColumn, QHeaderView::Stretch);
    table->setColumnWidth(NameColumn, 130);
    table->setColumnWidth(DayColumn, 70);
    table->setColumnWidth(NightColumn, 70);
    hint = new QLabel(tr("在颜色按钮上点右键，选“绑定颜色名…”，导出时该颜色写成 @color/名称。"), this);
    hint->setObjectName(QStringLiteral("颜色名视图_提示"));
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table, 1);
    layout->addWidget(hint);

    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Changes to other columns, or to rows past shown_, are not renames.
        if (item->column() != NameColumn || item->row() >= static_cast<int>(shown_.size()))
            return;
        const QString from = shown_[static_cast<std::size_t>(item->row())].name;
        // Trimming means a name that differs only by surrounding spaces sends no request.
        const QString to = item->text().trimmed();
        // Answered after the edit has closed, as the answer may remake the rows.
        if (to != from)
            QMetaObject::invokeMethod(
                this, [this, from, to] { emit renameRequested(from, to); }, Qt::QueuedConnection);
    });
}

QString ColoursView::nameAt(int row) const
{
    // With three names shown, both nameAt(3) and nameAt(-1) give an empty string.
    return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(row)].name : QString();
}

void ColoursView::showNames(const AnyDesign& design)
{
    const std::vector<ColourResource> resources = ColourResourcesOf(design);
    // Without the blocker, the setText calls below would reach the itemChanged handler and look
    // like user renames.
    const QSignalBlocker quiet(table);
    // Names are compared in order, so the same names in a new order still remake every row.
    bool sameNames = resources.size() == shown_.size();
    for (std::size_t i = 0; sameNames && i < resources.size(); ++i)
        sameNames = resources[i].name == shown_[i].name;
    shown_ = resources;
    // Rows are made again only when the names change, so that a picker whose
    // choice caused this is not deleted under its own signal.
    if (!sameNames) {
        // Clearing to zero first deletes the old items and cell widgets, so makeRow always fills
        // empty cells.
        table->setRowCount(0);
        table->setRowCount(static_cast<int>(resources.size()));
        for (int row = 0; row < static_cast<int>(resources.size()); ++row)
            makeRow(row, resources[static_cast<std::size_t>(row)].name);
    }
    for (int row = 0; row < static_cast<int>(resources.size()); ++row) {
        const ColourResource& resource = resources[static_cast<std::size_t>(row)];
        table->item(row, NameColumn)->setText(resource.name);
        // The casts rely on makeRow having put a ColourPicker in both colour columns.
        qobject_cast<ColourPicker*>(table->cellWidget(row, DayColumn))->setColour(resource.day);
        auto* night = qobject_cast<ColourPicker*>(table->cellWidget(row, NightColumn));
        // A resource with no night value shows its day colour in the night picker.
        night->setColour(resource.night.value_or(resource.day));
        night->setToolTip(resource.night ? tr("夜间颜色") : tr("夜间颜色：与日间相同"));
        // The first action is the same-as-day action from makeRow; it is pointless when night
        // already follows day.
        night->actions().front()->setEnabled(resource.night.has_value());
        QStringList uses;
        // Each slot of the design bound to this name adds its caption to the uses text.
        for (const auto& [slot, bound] : NamesOf(design))
            if (bound.name == resource.name)
                uses << SlotCaption(KindOf(design), slot);
        table->item(row, UsesColumn)->setText(uses.join(tr("、")));
    }
    hint->setVisible(resources.empty());
}

void ColoursView::makeRow(int row, const QString& name)
{
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setToolTip(tr("双击改名；导出时写成 @color/%1").arg(name));
    table->setItem(row, NameColumn, nameItem);

    auto* day = new ColourPicker(platform_, table);
    day->setObjectName(QStringLiteral("颜色名视图_日间_%1").arg(row));
    day->setToolTip(tr("日间颜色"));
    // Capturing the name, not the row, stays correct because rows are remade whenever any name
    // changes.
    connect(day, &ColourPicker::colourChosen, this, [this, name](ColourValue colour) { emit dayColourChosen(name, colour); });
    table->setCellWidget(row, DayColumn, day);

    auto* night = new ColourPicker(platform_, table);
    night->setObjectName(QStringLiteral("颜色名视图_夜间_%1").arg(row));
    connect(night, &ColourPicker::colourChosen, this,
            [this, name](ColourValue colour) { emit nightColourChosen(name, colour); });
    // The way back to one value for day and night.
    auto* sameAsDay = new QAction(tr("夜间与日间相同"), night);
    connect(sameAsDay, &QAction::triggered, this, [this, name] {
        // The day value is looked up when the action is triggered, because it may have changed
        // since the row was made.
        for (const ColourResource& resource : shown_)
            if (resource.name == name)
                emit nightColourChosen(name, resource.day);
    });
    night->addAction(sameAsDay);
    // With this policy, a right-click on the night picker shows its actions as the menu.
    night->setContextMenuPolicy(Qt::ActionsContextMenu);
    table->setCellWidget(row, NightColumn, night);

    auto* usedBy = new QTableWidgetItem;
    // Enabled but neither editable nor selectable, so the uses text can only be read.
    usedBy->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, UsesColumn, usedBy);

    auto* unbind = new QPushButton(tr("取消绑定"), table);
    unbind->setObjectName(QStringLiteral("颜色名视图_取消绑定_%1").arg(row));
    connect(unbind, &QPushButton::clicked, this, [this, name] { emit unbindRequested(name); });
    table->setCellWidget(row, UnbindColumn, unbind);
}
