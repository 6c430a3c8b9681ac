/*
 * Keeps a radius list and a corner-set list in step, and opens the custom-radii dialog when the
 * user picks "自定义" in either one. Each list has a Track that records its position now and its
 * position before the last move. The currentIndexChanged handlers update the Track for every move.
 * The activated handlers, which run only on user choices, take the previous position so that a
 * cancelled dialog can put it back. showIndices is the one path that moves both lists: it blocks
 * their signals and resets both tracks, so positions set by the program never look like user
 * choices.
 */
#include "app/corner_lists.h"

#include "app/corner_radii_dialog.h"
#include "design/painter_input.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// "自定义" follows the eleven radii in the radius list.
constexpr int CustomRadiusItem = static_cast<int>(RadiusChoicesDp.size());
const int CustomCornerItem = CornerSetIndex(CornerSet::Custom);

} // namespace

// Only one step of history is kept. Two moves in a row leave before at the middle position, not at
// the first.
void CornerLists::Track::moveTo(int index)
{
    before = now;
    now = index;
    changed = true;
}

int CornerLists::Track::takePrevious()
{
    // If the list has not moved since the last take (the user picked the item already shown), the
    // previous position is the current one. For example, reopening the dialog from "自定义" and
    // cancelling keeps "自定义".
    const int previous = changed ? before : now;
    // Clearing the flag means a second take without a move returns now.
    changed = false;
    return previous;
}

CornerLists::CornerLists(Platform& platform, QComboBox* radiusList, QComboBox* cornerSetList, QWidget* dialogOwner)
    : QObject(dialogOwner), platform_(platform), radiusList_(radiusList), cornerSetList_(cornerSetList),
      dialogOwner_(dialogOwner)
{
    radiusTrack_.now = radiusList_->currentIndex();
    cornerTrack_.now = cornerSetList_->currentIndex();
    // Only a position that RadiusFromIndex maps to a value is held, so the "自定义" item never
    // replaces the remembered numeric radius.
    if (RadiusFromIndex(radiusTrack_.now))
        heldRadiusIndex_ = radiusTrack_.now;
    // Also follows positions set by the program, so that the design is what the lists show.
    connect(radiusList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        radiusTrack_.moveTo(index);
        if (RadiusFromIndex(index))
            heldRadiusIndex_ = index;
    });
    connect(cornerSetList_, &QComboBox::currentIndexChanged, this, [this](int index) { cornerTrack_.moveTo(index); });
    connect(radiusList_, &QComboBox::activated, this, &CornerLists::radiusChosen);
    connect(cornerSetList_, &QComboBox::activated, this, &CornerLists::cornerSetChosen);
}

int CornerLists::radiusDp() const
{
    // With the list on "自定义" or on no item, the held numeric position answers. If that fails too,
    // the result is 0.
    return RadiusFromIndex(radiusList_->currentIndex()).value_or(RadiusFromIndex(heldRadiusIndex_).value_or(0));
}

CornerSet CornerLists::corners() const
{
    return CornerSetFromIndex(cornerSetList_->currentIndex()).value_or(CornerSet::All);
}

void CornerLists::show(int radiusDp, CornerSet corners, CornerRadii customRadii)
{
    // A radius the list does not offer holds position 0.
    heldRadiusIndex_ = RadiusIndex(radiusDp).value_or(0);
    customRadii_ = customRadii;
    // A custom set also shows "自定义" in the radius list. Any other set shows the held numeric
    // radius.
    showIndices(corners == CornerSet::Custom ? CustomRadiusItem : heldRadiusIndex_, CornerSetIndex(corners));
}

void CornerLists::radiusChosen(int index)
{
    const int radiusBefore = radiusTrack_.takePrevious();
    if (index == CustomRadiusItem) {
        askCustomRadii(radiusBefore, cornerTrack_.now);
        return;
    }
    // A numeric radius picked while the set is custom rounds all four corners, so the set list
    // moves to all.
    if (corners() == CornerSet::Custom)
        showIndices(index, CornerSetIndex(CornerSet::All));
    emit changed();
}

void CornerLists::cornerSetChosen(int index)
{
    const int cornersBefore = cornerTrack_.takePrevious();
    if (index == CustomCornerItem) {
        askCustomRadii(radiusTrack_.now, cornersBefore);
        return;
    }
    // Leaving the custom set while the radius list shows "自定义" puts the held numeric radius back
    // in that list.
    if (radiusList_->currentIndex() == CustomRadiusItem)
        showIndices(heldRadiusIndex_, index);
    emit changed();
}

void CornerLists::askCustomRadii(int radiusBefore, int cornersBefore)
{
    // The dialog starts from the corners the design draws now: the lists'
    // radius on the corners their set rounds, or the custom radii.
    const CornerRadiiPx drawn = ShapeCorners(CornerSetFromIndex(cornersBefore).value_or(CornerSet::All),
                                             RadiusFromIndex(heldRadiusIndex_).value_or(0), customRadii_);
    const std::optional<CornerRadii> answer =
        AskCornerRadii(platform_, dialogOwner_, {drawn.topLeft, drawn.topRight, drawn.bottomRight, drawn.bottomLeft});
    if (!answer) {
        // Both lists go back to what they showed before.
        showIndices(radiusBefore, cornersBefore);
        return;
    }
    customRadii_ = ClampedCornerRadii(*answer);
    showIndices(CustomRadiusItem, CustomCornerItem);
    emit changed();
}

void CornerLists::showIndices(int radiusIndex, int cornerIndex)
{
    // The blockers stop the currentIndexChanged handlers from recording these moves. Both tracks
    // are reset just below instead.
    const QSignalBlocker quietRadius(radiusList_), quietCorners(cornerSetList_);
    radiusList_->setCurrentIndex(radiusIndex);
    cornerSetList_->setCurrentIndex(cornerIndex);
    // The position is read back from the list rather than taken from the argument, so the track
    // holds the position the list actually took.
    radiusTrack_ = {radiusList_->currentIndex(), radiusList_->currentIndex(), false};
    cornerTrack_ = {cornerSetList_->currentIndex(), cornerSetList_->currentIndex(), false};
    if (RadiusFromIndex(radiusTrack_.now))
        heldRadiusIndex_ = radiusTrack_.now;
}
