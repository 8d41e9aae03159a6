#pragma once
// The standard Blowfish initial tables: the P-array and the four S-boxes,
// loaded afresh before every key schedule.

#include <QtGlobal>

#include <array>

extern const std::array<quint32, 18> kBlowfishInitialP;
extern const std::array<std::array<quint32, 256>, 4> kBlowfishInitialS;
