#pragma once
// How a symmetric cipher treats consecutive blocks. The content files are all
// written block by block (cmECB); cmCBC chains each block to the one before.

#include <QtGlobal>

enum TCipherMode : quint8 { cmECB, cmCBC };
using CipherMode = TCipherMode;
