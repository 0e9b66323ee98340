// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/batch_run.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "core/windows/wide_text.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

using windows::Wide;

// An argument as CommandLineToArgvW reads it back: in quotes, with the
// backslashes before a quote, and before the closing quote, doubled.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// The caller's environment with SOURCE_DATE_EPOCH replaced by the fixed
// date, as CreateProcessW takes it: each variable ends with a null, and the
// block with another.
std::wstring ChildEnvironment() {
    constexpr std::wstring_view dateVariable = L"SOURCE_DATE_EPOCH=";
    std::wstring block;
    wchar_t* variables = GetEnvironmentStringsW();
    for (const wchar_t* v = variables; *v != L'\0'; v += wcslen(v) + 1)
        if (_wcsnicmp(v, dateVariable.data(), dateVariable.size()) != 0) block.append(v).push_back(L'\0');
    FreeEnvironmentStringsW(variables);
    block.append(dateVariable).append(Wide(SourceDateEpoch)).push_back(L'\0');
    return block;
}

// A file the child inherits as one of its standard streams.
HANDLE OpenInherited(const std::string& name, DWORD access, DWORD creation) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(Wide(name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                       creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

BatchRun RunBatch(const std::vector<std::string>& arguments, const BatchStreams& given) {
    // The streams go to files, so that neither can fill a pipe and stall the run.
    const TempDir streams;
    const std::string outName = given.Out.empty() ? streams.Path() + "/stdout" : given.Out;
    const std::string errName = streams.Path() + "/stderr";
    const HANDLE in = OpenInherited(given.In.empty() ? "NUL" : given.In, GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = OpenInherited(outName, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = OpenInherited(errName, GENERIC_WRITE, CREATE_ALWAYS);

    std::wstring commandLine = Quoted(Wide(QUORVEL_BATCH));
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    std::wstring environment = ChildEnvironment();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(Wide(QUORVEL_BATCH).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &process);
    for (const HANDLE stream : {in, out, err})
        if (stream != INVALID_HANDLE_VALUE) CloseHandle(stream);

    BatchRun run;
    if (!started) {
        ADD_FAILURE() << "cannot start " << QUORVEL_BATCH << ": error " << GetLastError();
        return run;
    }
    DWORD status = 0;
    if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &status))
        run.Status = static_cast<int>(status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (given.Out.empty()) run.Out = FileBytes(outName);
    run.Err = FileBytes(errName);
    return run;
}

}  // namespace qv::test
