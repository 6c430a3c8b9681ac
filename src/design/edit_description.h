#pragma once

#include "design/designs.h"

#include <QString>

// What an edit changed, as the undo and redo actions name it: each changed
// choice with its value before and after ("半径 20 → 30"). Both designs are of
// one kind; an edit that changes nothing is described as empty.
QString DescribeEdit(const AnyDesign& before, const AnyDesign& after);
