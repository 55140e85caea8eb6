// viruzo's main menu (menu 100).
#pragma once

inline constexpr int IDM_HAUPTMENUE = 100;

// Registers menu 100 as the running program's (null module handle).
void ViruzoMenueRegistrieren();
