/*
 * Converts both names to file system paths, then refuses an output that is the input's own file or
 * that MayWrite turns down, passing on its message.
 */
#include "tools/vqcad/OutputFile.h"

#include "host/db/files/SafeFileWrite.h"
#include "host/mfc/Utf8.h"

std::string vqcad::RefusedOutput(const std::string& input, const std::string& output) {
    const std::string in = vqdb::FileSystemPath(vqmfc::Utf8ToWide(input).c_str());
    const std::string out = vqdb::FileSystemPath(vqmfc::Utf8ToWide(output).c_str());
    if (vqdb::SameFile(in, out)) {
        return output + " is the input " + input + "; write the result under another name";
    }
    CString message;
    if (!vqdb::MayWrite(out, message)) return message.ToUtf8();
    return {};
}
