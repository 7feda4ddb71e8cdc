/*
 * Makes a task's link or checks codes for a task, without creating a Qt application. Both jobs
 * build their output as one string, print it once and turn the result into the exit code. For the
 * check, the codes are collected first, then one tracer serves them in turn.
 */
#include "task_run.h"

#include "colour_image.h"
#include "command_line_texts.h"
#include "program_start.h"
#include "qt_text.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "words/code_check.h"
#include "words/comparison_text.h"
#include "words/task_link.h"

#include <iostream>
#include <string>
#include <vector>

namespace umlenkmagnet {

namespace {

// The codes to check: the one given, or each line of standard input that is not blank,
// without the carriage return of a list saved on Windows.
std::vector<std::string> codesToCheck(const CommandLine& commandLine)
{
    if (commandLine.codeToCheck != QLatin1String(kStandardInputPath)) {
        return {commandLine.codeToCheck.toStdString()};
    }
    std::vector<std::string> codes;
    std::string line;
    while (std::getline(std::cin, line)) {
        // getline removes only the newline. The carriage return must go before the blank test,
        // which would otherwise take a lone one for a code.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") != std::string::npos) {
            codes.push_back(line);
        }
    }
    return codes;
}

} // namespace

int printTaskLink(const CommandLine& commandLine)
{
    const TaskLink link = taskLink(commandLine.taskLinkBase.toStdString(), commandLine.task.value());
    if (!link.ok) {
        printError({qtText(link.fault)});
        return kExitUsageError;
    }
    if (!print(stdout, QByteArray::fromStdString(link.link + '\n'))) {
        printError({qtText(kStandardOutputFailedMessage)});
        return kExitOutputFailed;
    }
    return 0;
}

int checkCodes(const CommandLine& commandLine)
{
    const std::vector<std::string> codes = codesToCheck(commandLine);
    // Only standard input can leave the list empty; a code from the command line makes one entry.
    if (codes.empty()) {
        printError({qtText(kNoCodesMessage)});
        return kExitUsageError;
    }
    const FieldMap fieldMap(gradientMapColours());
    BeamTracer tracer(fieldMap);
    const std::string separator = decimalSeparatorOf();
    const Task& task = commandLine.task.value();
    std::string verdicts;
    bool allValid = true;
    for (const std::string& code : codes) {
        const CodeCheck check = checkCode(task, code, tracer, separator);
        verdicts += check.verdict + '\n';
        // Blank lines are already gone, so a list with one code left gets its settings too.
        if (check.valid && codes.size() == 1) {
            verdicts += comparisonText(check.settings) + '\n';
        }
        // An invalid code does not end the loop: valid, invalid, valid gives three verdicts and
        // kExitInvalidCode.
        allValid = allValid && check.valid;
    }
    if (!print(stdout, QByteArray::fromStdString(verdicts))) {
        printError({qtText(kStandardOutputFailedMessage)});
        return kExitOutputFailed;
    }
    return allValid ? 0 : kExitInvalidCode;
}

} // namespace umlenkmagnet
