// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/interaction.h"

namespace qv::test {

// Answers the engine's questions from scripts and records what it showed.
class ScriptedInteraction : public Interaction {
public:
    std::vector<std::string> Errors;
    std::vector<std::string> UnitQuestions;
    std::deque<UnitAnswer> UnitAnswers;

    struct PrefixQuestion {
        std::string FileName;
        std::vector<std::string> Prefixes;
    };
    std::vector<PrefixQuestion> PrefixQuestions;
    std::deque<std::optional<std::string>> PrefixAnswers;

    // What the user does while a file loads: told the bytes read and the
    // file's size; false stops the load. Nothing keeps loading.
    std::function<bool(std::uint64_t, std::uint64_t)> Progress;

    std::vector<std::string> FileKindQuestions;
    std::deque<FileKind> FileKindAnswers;
    std::vector<std::optional<bool>> CommaOrdersProposed;  // the order each file type question proposed
    std::deque<bool> CommaOrderAnswers;  // northing first, for the questions about comma files

    void ShowError(const std::string& message) override { Errors.push_back(message); }

    UnitAnswer AskUnits(const std::string& question) override {
        UnitQuestions.push_back(question);
        return Next(UnitAnswers, UnitAnswer::Cancel);
    }

    std::optional<std::string> AskPrefixes(const std::string& fileName,
                                           const std::vector<std::string>& prefixes) override {
        PrefixQuestions.push_back({fileName, prefixes});
        return Next(PrefixAnswers, std::optional<std::string>());
    }

    bool ContinueLoad(std::uint64_t bytesRead, std::uint64_t fileSize) override {
        return !Progress || Progress(bytesRead, fileSize);
    }

    FileKind AskFileKind(const std::string& fileName, std::optional<bool>& commaNorthingFirst) override {
        FileKindQuestions.push_back(fileName);
        CommaOrdersProposed.push_back(commaNorthingFirst);
        if (commaNorthingFirst && !CommaOrderAnswers.empty()) commaNorthingFirst = Next(CommaOrderAnswers, false);
        return Next(FileKindAnswers, FileKind::Skip);
    }


private:
    template <typename T>
    static T Next(std::deque<T>& answers, T fallback) {
        if (answers.empty()) return fallback;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace qv::test
