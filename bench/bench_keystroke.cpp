// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What one keystroke in the amount field costs: read the typed text, assign both currencies
// and the amount (three recalculations), write the result field and the hint. The baseline
// does the least a C program would do with the same inputs: strtod and two snprintf calls.
#include "core/floattext.h"
#include "core/zelvar.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <QString>

using namespace Zelvar;

namespace
{

struct Input {
    const char *german;
    const char *c;
    Zelvar::TInputCurrency from;
    Zelvar::TOutputCurrency to;
};

const std::array<Input, 6> Inputs{{
    {"1", "1", Zelvar::icDEM, Zelvar::ocEUR},
    {"100", "100", Zelvar::icEUR, Zelvar::ocITL},
    {"1234,56", "1234.56", Zelvar::icFIM, Zelvar::ocFRF},
    {"0,31", "0.31", Zelvar::icFIM, Zelvar::ocFRF},
    {"1000000", "1000000", Zelvar::icEUR, Zelvar::ocITL},
    {"-2,345", "-2.345", Zelvar::icNLG, Zelvar::ocDEM},
}};

void Keystroke(benchmark::State &state)
{
    std::array<QString, Inputs.size()> texts;
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        texts[i] = QString::fromLatin1(Inputs[i].german);
    TZelvar zelvar;
    zelvar.setFormatSettings(GermanFormatSettings);
    std::size_t i = 0;
    for (auto _ : state) {
        const Input &in = Inputs[i];
        zelvar.setInputCurrency(in.from);
        zelvar.setOutputCurrency(in.to);
        zelvar.setInputValue(StrToFloat(texts[i], GermanFormatSettings));
        QString field = FormatTwoDecimals(zelvar.OutputValue(), GermanFormatSettings);
        QString hint = FormatGeneral(zelvar.OutputValue(), GermanFormatSettings);
        benchmark::DoNotOptimize(field);
        benchmark::DoNotOptimize(hint);
        i = (i + 1) % Inputs.size();
    }
}

void Baseline(benchmark::State &state)
{
    std::size_t i = 0;
    char field[64], hint[64];
    for (auto _ : state) {
        const double value = std::strtod(Inputs[i].c, nullptr) / 1.95583 * 6.55957;
        std::snprintf(field, sizeof field, "%.2f", value);
        std::snprintf(hint, sizeof hint, "%.15g", value);
        benchmark::DoNotOptimize(field);
        benchmark::DoNotOptimize(hint);
        i = (i + 1) % Inputs.size();
    }
}

} // namespace

BENCHMARK(Keystroke)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Baseline)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
