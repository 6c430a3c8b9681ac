#pragma once

// Qt's own texts (file and colour dialogs, standard buttons) in Chinese, like
// the rest of the program: loads the toolkit's Chinese translation from Qt's
// translations folder, or from "translations" beside the executable where a
// deployed program carries its own. False when none was found; the toolkit
// then speaks English and nothing else changes.
bool UseChineseToolkitTexts();
// Qt's own texts in English, its source language: drops the Chinese translation.
void UseEnglishToolkitTexts();
