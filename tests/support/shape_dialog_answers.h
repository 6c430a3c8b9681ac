#pragma once

#include "design/design_choices.h"
#include "desktop/scripted_platform.h"

#include <optional>
#include <vector>

// The user of the next corner-radii dialog: sets its four spin boxes to the
// answer and presses OK, or cancels when there is none. The radii the dialog
// started from are added to *asked, when given.
void AnswerCornerRadii(ScriptedPlatform& platform, std::optional<CornerRadii> answer,
                       std::vector<CornerRadii>* asked = nullptr);

// The same for the next border-style dialog and its three spin boxes.
void AnswerBorderStyle(ScriptedPlatform& platform, std::optional<BorderStyle> answer,
                       std::vector<BorderStyle>* asked = nullptr);
