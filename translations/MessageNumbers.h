#pragma once

// Entries of MsgList that more than one place of the program shows, by what
// they say (English text in brackets). A number used in one place only
// stays there with its text beside it.
namespace Msg {
inline constexpr int WindowCaption = 1;   // "Quelvarin Management -": the window caption's start
inline constexpr int New = 3;             // "New": the title while a new record is begun
inline constexpr int RentalCar = 4;       // "Rental Car": the rentals' title, the window's first title
inline constexpr int Cars = 5;            // "Cars": the car column of the rental calendar
inline constexpr int Edit = 12;           // "Edit": the title while a record is edited, the edit button
inline constexpr int RentalStates = 24;   // the case fragment naming the rental states
inline constexpr int CarOwnerKinds = 42;  // the case fragment naming the car owner kinds
inline constexpr int NoConnection = 183;  // "No Internet connection"
} // namespace Msg

// Entries of TransList that the program shows by number, not through a
// layout's caption.
namespace CaptionNo {
inline constexpr int Back = 58;     // "Back": the picker's back button
inline constexpr int Restart = 139; // "RESTART": the backdrop after a language change
} // namespace CaptionNo
