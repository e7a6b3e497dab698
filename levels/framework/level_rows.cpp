// The press steps over a level's rows, and the hint frames they name.
#include "levels/framework/Level_Mossbury.h"

namespace {

// "room.table.cup" gives "cup"; a path without a dot is returned whole.
std::string lastName(const std::string& path) {
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

// An empty wish is no wildcard here, unlike in tapHolds: it holds only while the channel has no
// wish.
bool Level_Mossbury::dropHolds(const DropRow& row) {
    if (!carrying(row.dbl) || wishOf(row.channel) != row.wish) return false;
    if (row.canAct && !bubbleAtCanAct(row.channel)) return false;
    if (row.hand && hintFrame() != row.hand) return false;
    if (row.dblFrame && clip(row.dbl).currentFrame() != row.dblFrame) return false;
    if (row.gate && !row.gate()) return false;
    return pressedOn(row.target);
}

// Only the last name is compared, so equal instance names in different holders both match; a gate
// must tell them apart.
bool Level_Mossbury::tapHolds(const TapRow& row) {
    if (str != lastName(row.target)) return false;
    if (!row.wish.empty() && wishOf(row.channel) != row.wish) return false;
    if (row.canAct && !bubbleAtCanAct(row.channel)) return false;
    if (row.hand && hintFrame() != row.hand) return false;
    if (!row.closed.empty() && clip(row.closed).currentFrame() != 1) return false;
    return !row.gate || row.gate();
}

namespace {

// At most one row runs for each call. Stopping there matters because an act may change the wish or
// what is carried, and a later row could then hold for the same press. A row without an act still
// ends the search.
template <class Row, class Holds>
bool runFirst(const std::vector<Row>& rows, Holds holds) {
    for (const Row& row : rows) {
        if (!holds(row)) continue;
        if (row.act) row.act();
        return true;
    }
    return false;
}

}  // namespace

bool Level_Mossbury::runDrops(const std::vector<DropRow>& rows) {
    return runFirst(rows, [this](const DropRow& row) { return dropHolds(row); });
}

bool Level_Mossbury::runTaps(const std::vector<TapRow>& rows) {
    return runFirst(rows, [this](const TapRow& row) { return tapHolds(row); });
}

// The result is dropped: onDown looks at `dragObject` afterwards. An act that leaves the double
// carried lets the character drops be tried next, and then the miss, unless the double is held or
// `targetObject` is cleared.
void Level_Mossbury::checkDrops() {
    if (carryingAny()) runDrops(targetDrops);
}

void Level_Mossbury::checkCharacterDrops() {
    if (carryingAny()) runDrops(characterDrops);
}

// picksAndTaps calls this after the pick, so a press that has just picked a prop does not also
// count as a tap.
void Level_Mossbury::checkTaps() {
    if (!carryingAny()) runTaps(taps);
}

// Row order decides when several fit. If none does, the hint keeps its present frame.
void Level_Mossbury::showHint(int channel) {
    for (const HintRow& row : hints) {
        if (row.channel != channel || wishOf(channel) != row.wish) continue;
        if (!row.dbl.empty() && carrying(row.dbl) != row.whileCarried) continue;
        if (row.gate && !row.gate()) continue;
        hint(row.frame);
        return;
    }
}

// Concerns the rows shown only until their double is picked up: once it is carried, their hint
// goes to frame 1.
void Level_Mossbury::hideCarriedHints() {
    for (const HintRow& row : hints)
        if (!row.whileCarried && carrying(row.dbl) && wishOf(row.channel) == row.wish) hint(1);
}

// The counterpart of hideCarriedHints, with the same test, so it must run while the double still
// counts as carried. If several rows fit, the last sets the frame, whereas showHint takes the
// first.
void Level_Mossbury::restoreCarriedHints() {
    for (const HintRow& row : hints)
        if (!row.whileCarried && carrying(row.dbl) && wishOf(row.channel) == row.wish) hint(row.frame);
}
