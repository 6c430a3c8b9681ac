#pragma once

#include <QString>
#include <array>

// The fixed drawable documents every export starts from. A classic design
// only replaces placeholders in them; the richer shape options then set
// attributes of their gradient, stroke and corners elements.
enum class DrawableTemplate {
    BackgroundPlain,
    BackgroundPlainCentre,
    BackgroundBorder,
    BackgroundBorderCentre,
    BackgroundShadow,
    BackgroundShadowCentre,
    BackgroundShadowBorder,
    BackgroundShadowBorderCentre,
    BackgroundCorners,
    BackgroundCornersCentre,
    BackgroundCornersBorder,
    BackgroundCornersBorderCentre,
    ClickPlain,
    ClickBorder,
    ClickCorners,
    ClickCornersBorder,
    RippleDrawable,
    RippleShape,
};

inline constexpr std::array<DrawableTemplate, 18> AllDrawableTemplates = {
    DrawableTemplate::BackgroundPlain,
    DrawableTemplate::BackgroundPlainCentre,
    DrawableTemplate::BackgroundBorder,
    DrawableTemplate::BackgroundBorderCentre,
    DrawableTemplate::BackgroundShadow,
    DrawableTemplate::BackgroundShadowCentre,
    DrawableTemplate::BackgroundShadowBorder,
    DrawableTemplate::BackgroundShadowBorderCentre,
    DrawableTemplate::BackgroundCorners,
    DrawableTemplate::BackgroundCornersCentre,
    DrawableTemplate::BackgroundCornersBorder,
    DrawableTemplate::BackgroundCornersBorderCentre,
    DrawableTemplate::ClickPlain,
    DrawableTemplate::ClickBorder,
    DrawableTemplate::ClickCorners,
    DrawableTemplate::ClickCornersBorder,
    DrawableTemplate::RippleDrawable,
    DrawableTemplate::RippleShape,
};

// A fresh copy of the template's text, which the caller may change freely.
QString TemplateText(DrawableTemplate which);
// The template's name as the code spells it ("BackgroundShadowCentre").
QString TemplateName(DrawableTemplate which);
