#pragma once

#include "app/product_version.h"

// Where users find the product, in one place: the help box and the version
// page both point here.
inline constexpr char ProductName[] = "Tinterra";
// The installed desktop entry, metainfo and icon are named by it.
inline constexpr char DesktopEntryId[] = "io.github.tinterra.Tinterra";
inline constexpr char HomePageAddress[] = "https://github.com/tinterra/tinterra";
inline constexpr char IssueTrackerAddress[] = "https://github.com/tinterra/tinterra/issues";
inline constexpr char NewIssueAddress[] = "https://github.com/tinterra/tinterra/issues/new";
inline constexpr char ReleasesAddress[] = "https://github.com/tinterra/tinterra/releases";
