#include "app/colour_bindings.h"

#include "app/colours_view.h"
#include "design/colour_names.h"
#include "design/design_document.h"
#include "desktop/platform.h"
#include "widgets/colour_picker.h"

#include <QAction>
#include <QCoreApplication>

ColourBindings::ColourBindings(DesignDocument& document, Platform& platform, QWidget* window,
                               std::function<DesignKind()> kindOnShow, Pickers pickers)
    : QObject(window), document_(document), platform_(platform), window_(window), kindOnShow_(std::move(kindOnShow)),
      pickers_(std::move(pickers)), view_(QStringLiteral("coloursView"), window, [this] { return makeView(); })
{
    for (const DesignKind kind : {DesignKind::Background, DesignKind::Click, DesignKind::Ripple}) {
        const std::vector<ColourPicker*>& pickers = pickers_[static_cast<std::size_t>(kind)];
        for (int slot = 0; slot < static_cast<int>(pickers.size()); ++slot) {
            ColourPicker* picker = pickers[static_cast<std::size_t>(slot)];
            auto* bind = new QAction(tr("绑定颜色名…"), picker);
            bind->setObjectName(QStringLiteral("绑定颜色名"));
            auto* unbind = new QAction(tr("取消绑定颜色名"), picker);
            unbind->setObjectName(QStringLiteral("取消绑定颜色名"));
            connect(bind, &QAction::triggered, this, [this, kind, slot] { bindSlot(kind, slot); });
            connect(unbind, &QAction::triggered, this, [this, kind, slot] { unbindSlot(kind, slot); });
            picker->addAction(bind);
            picker->addAction(unbind);
            picker->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
        showBindings(kind);
    }
    connect(&document_, &DesignDocument::designChanged, this, &ColourBindings::showBindings);
}

QString ColourBindings::nameProblem(const QString& name) const
{
    if (IsColourName(name))
        return {};
    return tr("“%1”不能用作颜色名：颜色名以小写英文字母开头，只含小写英文字母、数字和下划线，且不能是 Java 关键字。")
        .arg(name);
}

void ColourBindings::bindSlot(DesignKind kind, int slot)
{
    const AnyDesign& design = document_.design(kind);
    const std::optional<QString> typed =
        platform_.inputText(window_, tr("颜色资源名（导出时写成 @color/名称）："), tr("绑定颜色名"), SlotName(design, slot));
    if (!typed)
        return;
    const QString name = typed->trimmed();
    if (const QString problem = nameProblem(name); !problem.isEmpty()) {
        platform_.showMessage(window_, tr("绑定颜色名"), problem, MessageIcon::Error);
        return;
    }
    document_.edit(WithColourBound(design, slot, name));
}

void ColourBindings::unbindSlot(DesignKind kind, int slot)
{
    document_.edit(WithSlotUnbound(document_.design(kind), slot));
}

void ColourBindings::renameName(const QString& from, const QString& to)
{
    const DesignKind kind = kindOnShow_();
    if (const QString problem = nameProblem(to); !problem.isEmpty()) {
        platform_.showMessage(view() ? static_cast<QWidget*>(view()) : window_, tr("颜色名"), problem,
                              MessageIcon::Error);
        showBindings(kind); // the table shows the name as it was
        return;
    }
    document_.edit(WithNameRenamed(document_.design(kind), from, to));
}

void ColourBindings::showBindings(DesignKind kind)
{
    const AnyDesign& design = document_.design(kind);
    const std::vector<ColourPicker*>& pickers = pickers_[static_cast<std::size_t>(kind)];
    for (int slot = 0; slot < static_cast<int>(pickers.size()); ++slot) {
        ColourPicker* picker = pickers[static_cast<std::size_t>(slot)];
        picker->setBoundName(SlotName(design, slot));
        picker->actions().at(1)->setEnabled(!SlotName(design, slot).isEmpty());
    }
    if (view() && view()->isVisible() && kind == kindOnShow_())
        view()->showNames(design);
}

void ColourBindings::pageShown()
{
    showBindings(kindOnShow_());
}

ColoursView* ColourBindings::makeView()
{
    auto* view = new ColoursView(platform_, window_);
    connect(view, &ColoursView::visibilityChanged, this, [this](bool shown) {
        if (shown)
            showBindings(kindOnShow_());
    });
    connect(view, &ColoursView::renameRequested, this, &ColourBindings::renameName);
    connect(view, &ColoursView::unbindRequested, this, [this](const QString& name) {
        document_.edit(WithNameUnbound(document_.design(kindOnShow_()), name));
    });
    connect(view, &ColoursView::dayColourChosen, this, [this](const QString& name, ColourValue colour) {
        const AnyDesign& design = document_.design(kindOnShow_());
        for (const auto& [slot, bound] : NamesOf(design))
            if (bound.name == name) {
                document_.edit(WithSlotColour(design, slot, colour));
                return;
            }
    });
    connect(view, &ColoursView::nightColourChosen, this, [this](const QString& name, ColourValue colour) {
        document_.edit(WithNightColour(document_.design(kindOnShow_()), name, colour));
    });
    return view;
}

void ColourBindings::showView()
{
    view_.show();
}

void ColourBindings::toggleView()
{
    view_.toggle();
}

void ColourBindings::restoreView()
{
    view_.restore();
}

void ColourBindings::rememberView()
{
    view_.remember();
}
