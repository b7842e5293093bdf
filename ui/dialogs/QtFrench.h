// Qt's own texts (the buttons and dialogs it draws, the picture chooser) in French, as the game
// speaks, whatever the desktop's language.
#pragma once

// Installs Qt's French translations in the application; false when they are not installed.
bool SpeakQtInFrench();
