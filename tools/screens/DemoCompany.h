#pragma once

class TScreenSession;

// A small rental office, saved the way the program saves: every record
// goes to the project's sync server through the program's own upload and is
// written locally only with the id the server gave it. Records of tables
// whose forms are still to come are staged with their values as the form
// will build them; a cash account goes out as the settings page sends it.
// Dates lie around today, so that the lists show something in every state.
//
// To add records: one line in AddDemoCompany (a car, a customer, a rental
// with its status...), or a function of the same kind for another table.
// False when a record could not be saved.
bool AddDemoCompany(TScreenSession &session);
