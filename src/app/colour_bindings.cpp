/*
 * Links colour names to the colour pickers of the three design kinds. Each picker gets bind and
 * unbind actions in its right-click menu, keyed by kind and slot index. showBindings refreshes
 * each picker's name and the unbind action from the document whenever a design changes. Binding
 * and renaming check the name and may ask the user through the Platform, then make one
 * DesignDocument edit. A colours view, built by view_'s factory, edits names and day or night
 * values of the kind kindOnShow_ returns. Every change goes through document_.edit, and
 * designChanged feeds back into showBindings.
 */
#include "app/colour_bindings.h"

#include "app/colours_view.h"
#include "design/colour_names.h"
#include "design/design_document.h"
#include "desktop/platform.h"
#include "widgets/colour_picker.h"

#include "design/colour_resolver.h"
#include "xmlgen/colour_text.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Linear scan over the design's bound names; a name used by several slots matches on the first.
bool HasName(const AnyDesign& design, const QString& name)
{
    for (const auto& [slot, bound] : NamesOf(design))
        if (bound.name == name)
            return true;
    return false;
}

// The day value of the colours bound to the name.
ColourValue ValueOf(const AnyDesign& design, const QString& name)
{
    // Takes the colour of the first slot bound to the name, or 0 when none carries it.
    for (const auto& [slot, bound] : NamesOf(design))
        if (bound.name == name)
            return SlotColour(design, slot);
    return 0;
}

// An unbound name gives nullopt, the same as a bound name without a night value.
std::optional<ColourValue> NightOf(const AnyDesign& design, const QString& name)
{
    for (const auto& [slot, bound] : NamesOf(design))
        if (bound.name == name)
            return bound.night;
    return std::nullopt;
}

// "#FF3366CC", or "#FF3366CC（夜间 #FF112233）" when the night differs.
QString DescribeValues(ColourValue day, std::optional<ColourValue> night)
{
    // Uses an explicit "ColourBindings" context, since this free function has no class tr().
    return night ? QCoreApplication::translate("ColourBindings", "%1（夜间 %2）")
                       .arg(ColourToText(day), ColourToText(*night))
                 : ColourToText(day);
}

} // namespace

ColourBindings::ColourBindings(DesignDocument& document, Platform& platform, QWidget* window,
                               std::function<DesignKind()> kindOnShow, Pickers pickers)
    : QObject(window), document_(document), platform_(platform), window_(window), kindOnShow_(std::move(kindOnShow)),
      pickers_(std::move(pickers)), view_(QStringLiteral("coloursView"), window, [this] { return makeView(); })
{
    for (const DesignKind kind : {DesignKind::Background, DesignKind::Click, DesignKind::Ripple}) {
        // pickers_ is indexed by the kind's integer value, so its vectors must sit in enum order.
        const std::vector<ColourPicker*>& pickers = pickers_[static_cast<std::size_t>(kind)];
        // The slot is the picker's index in its vector, which each page's colourPickers() gives in
        // slot order.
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
            // The two actions become the picker's right-click menu. Bind must be added first,
            // because showBindings reaches unbind as actions().at(1).
            picker->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
        // Shows the current names once at start; later updates come through designChanged.
        showBindings(kind);
    }
    connect(&document_, &DesignDocument::designChanged, this, &ColourBindings::showBindings);
}

QString ColourBindings::nameProblem(const QString& name) const
{
    // An empty string means the name is acceptable; callers test isEmpty().
    if (IsColourName(name))
        return {};
    return tr("“%1”不能用作颜色名：颜色名以小写英文字母开头，只含小写英文字母、数字和下划线，且不能是 Java 关键字。")
        .arg(name);
}

void ColourBindings::bindSlot(DesignKind kind, int slot)
{
    const AnyDesign& design = document_.design(kind);
    // The prompt is prefilled with the slot's current name, and nullopt means the user cancelled.
    const std::optional<QString> typed = platform_.inputText(window_, tr("颜色资源名（导出时写成 @color/名称）："),
                                                             tr("绑定颜色名"), SlotName(design, slot));
    if (!typed)
        return;
    // Trimming before the check stops surrounding blanks from rejecting a name.
    const QString name = typed->trimmed();
    if (const QString problem = nameProblem(name); !problem.isEmpty()) {
        platform_.showMessage(window_, tr("绑定颜色名"), problem, MessageIcon::Error);
        return;
    }
    // The bound design is built first, so the comparison below uses the values the slot will have
    // once bound.
    AnyDesign bound = WithColourBound(design, slot, name);
    // A name the app of the open drawable defines has a value there: the user chooses which one stays.
    const QString file = document_.designFile(kind);
    // When no res folder is found for the drawable, the lookup stays empty and no question is
    // asked.
    const ColourLookup app =
        ResFolderOfDrawable(file).isEmpty() ? ColourLookup{} : ColourResolverForDrawable(file)(name);
    // A name the design uses already brings its design values, as the user chose them before.
    if (app.colour && !HasName(design, name)) {
        const ColourValue ours = SlotColour(bound, slot);
        const std::optional<ColourValue> ourNight = NightOf(bound, name);
        // The question is asked only on a real difference. For example, an app day equal to ours,
        // with neither side having a night value, asks nothing.
        if (app.colour->day != ours || app.colour->night != ourNight) {
            const Answer answer = platform_.askQuestion(
                window_, tr("绑定颜色名"),
                tr("app 里已经有颜色 %1，值是 %2，这里的颜色是 %3。\n"
                   "是：这里改用 app 的颜色。\n否：保留这里的颜色，导出时把 app 的 %1 改成 %3。")
                    .arg(name, DescribeValues(app.colour->day, app.colour->night), DescribeValues(ours, ourNight)),
                {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes);
            if (answer == Answer::Cancel)
                return;
            // Yes takes the app's day into the slot and its night under the name. No keeps the
            // design's values and leaves bound as it is.
            if (answer == Answer::Yes)
                bound = WithNightColour(WithSlotColour(bound, slot, app.colour->day), name, app.colour->night);
        }
    }
    // One edit carries the binding together with any value taken from the app.
    document_.edit(bound);
}

void ColourBindings::unbindSlot(DesignKind kind, int slot)
{
    document_.edit(WithSlotUnbound(document_.design(kind), slot));
}

void ColourBindings::renameName(const QString& from, const QString& to)
{
    // The kind is read when the rename arrives, so it applies to whichever page is shown.
    const DesignKind kind = kindOnShow_();
    if (const QString problem = nameProblem(to); !problem.isEmpty()) {
        platform_.showMessage(view() ? static_cast<QWidget*>(view()) : window_, tr("颜色名"), problem,
                              MessageIcon::Error);
        showBindings(kind); // the table shows the name as it was
        return;
    }
    const AnyDesign& design = document_.design(kind);
    // A name another colour has already makes the two one: asked, since the renamed colours take its values.
    if (from != to && HasName(design, to)) {
        // Dialogs are parented to the view when it exists, otherwise to the main window.
        QWidget* owner = view() ? static_cast<QWidget*>(view()) : window_;
        const Answer answer =
            platform_.askQuestion(owner, tr("颜色名"),
                                  tr("颜色名 %1 已经用在另一个颜色上（%2）。把 %3 改名为 %1，两个颜色就合成一个：%3 "
                                     "的颜色（%4）会变成 %2。要合并吗？")
                                      .arg(to, DescribeValues(ValueOf(design, to), NightOf(design, to)), from,
                                           DescribeValues(ValueOf(design, from), NightOf(design, from))),
                                  {Answer::Yes, Answer::No}, Answer::No);
        // The default is No, so anything but an explicit Yes keeps both names, and showBindings
        // restores the table text.
        if (answer != Answer::Yes) {
            showBindings(kind);
            return;
        }
    }
    document_.edit(WithNameRenamed(design, from, to));
}

void ColourBindings::showBindings(DesignKind kind)
{
    const AnyDesign& design = document_.design(kind);
    const std::vector<ColourPicker*>& pickers = pickers_[static_cast<std::size_t>(kind)];
    for (int slot = 0; slot < static_cast<int>(pickers.size()); ++slot) {
        ColourPicker* picker = pickers[static_cast<std::size_t>(slot)];
        picker->setBoundName(SlotName(design, slot));
        // Unbind is enabled only for a named slot; index 1 is the unbind action added second in
        // the constructor.
        picker->actions().at(1)->setEnabled(!SlotName(design, slot).isEmpty());
    }
    // The table refreshes only while visible and for the kind being shown. Changes to other kinds
    // update their pickers only.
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
    // Refreshes on show, since showBindings skips the view while it is hidden.
    connect(view, &ColoursView::visibilityChanged, this, [this](bool shown) {
        if (shown)
            showBindings(kindOnShow_());
    });
    connect(view, &ColoursView::renameRequested, this, &ColourBindings::renameName);
    connect(view, &ColoursView::unbindRequested, this,
            [this](const QString& name) { document_.edit(WithNameUnbound(document_.design(kindOnShow_()), name)); });
    // Writes the day colour into the first slot bound to the name; if no slot has that name,
    // nothing is edited.
    connect(view, &ColoursView::dayColourChosen, this, [this](const QString& name, ColourValue colour) {
        const AnyDesign& design = document_.design(kindOnShow_());
        for (const auto& [slot, bound] : NamesOf(design))
            if (bound.name == name) {
                document_.edit(WithSlotColour(design, slot, colour));
                return;
            }
    });
    // The night colour is stored by name, not by slot.
    connect(view, &ColoursView::nightColourChosen, this, [this](const QString& name, ColourValue colour) {
        document_.edit(WithNightColour(document_.design(kindOnShow_()), name, colour));
    });
    return view;
}

// These four calls forward to view_, which shows, toggles, restores and remembers the view.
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
