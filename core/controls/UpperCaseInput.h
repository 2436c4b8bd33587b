#pragma once

class QLineEdit;

// An edit whose input is upper case (the search edit, account codes):
// whatever the user types or pastes shows in capitals; a text the program
// sets stays as it is.
void InstallUpperCaseInput(QLineEdit *edit);
