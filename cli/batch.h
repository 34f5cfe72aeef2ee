// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Converting many amounts: one per line, or one column of delimited text.
#pragma once

#include "cli/options.h"
#include "cli/streams.h"

#include <vector>

// Converts every input in turn and writes to standard output; returns the exit code (0, or 1
// when a line failed or reading or writing did).
int RunBatch(const TOptions &options, std::vector<TInputFile> &inputs, TErrors &errors);
