#pragma once

#include <optional>

// The three designs. The numbers are what project files store as their kind,
// so they never change meaning.
enum class DesignKind { Background = 0, Click = 1, Ripple = 2 };

// The design a stored number names; nothing for any other number.
constexpr std::optional<DesignKind> DesignKindFromNumber(long long number)
{
    if (number < 0 || number > 2)
        return std::nullopt;
    return static_cast<DesignKind>(number);
}

constexpr int DesignKindNumber(DesignKind kind)
{
    return static_cast<int>(kind);
}
