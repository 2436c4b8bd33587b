#pragma once
#include <QString>

// The maker's privacy policy, in English and in Turkish, as the login
// frame's privacy page and the settings show it.
QString PrivacyPolicyText(bool turkish);
