#pragma once
// The host layer's own binary drawing format. It is not the proprietary DWG format of any
// CAD program: it is this layer's DWG filer stream behind a header, readable only by this
// layer.
//
//   offset 0   8 bytes   magic "VQDWG\r\n\x1a" (the line ends and the end-of-file byte show
//                        a file mangled by a text-mode transfer)
//   offset 8   4 bytes   format version, unsigned little-endian (kNativeFormatVersion)
//   offset 12  the items of an AcDbMemoryDwgFiler stream, each a kind byte and its value in
//              the writing machine's byte order (little-endian on x86 and ARM):
//                handle      the database's next free handle
//                int32 n     n root ids (block table, layer table, ... named objects)
//                ids         current layer, current linetype
//                double      current linetype scale
//                point, 2 vectors, bool    UCS origin and axes, tile mode
//                int32 c     c class names (strings), the classes of the objects below
//                int32 m     m objects, each: int16 class index, its handle, the object's
//                            dwgOutFields items (owner first), uint32 kObjectEndMark
//
//   last 4 bytes         (version 2 on) the CRC-32 (as zlib computes it) of every byte before
//                        it, unsigned little-endian
//
// Version 1 files, which end with the last object, are still read. Version 2 added the
// checksum: a file with any byte changed or cut short is refused with a message rather
// than read with changed content. Version 3 files the entity's lineweight, transparency,
// material and the common entity groups it keeps, the groups table records keep, and the
// groups that paragraph texts and the attributes of block references keep as proxies file
// theirs (vqdb::GroupItems); versions 1 and 2 filed those as result-buffer lists. Objects
// read the layout of the file's version (vqdb::kKeptGroupsStreamVersion).
//
// Object ids are stored as handles; a reference to an object that is gone or erased is
// written as none, and so is a handle of extended data (group 1005) that names no live
// object (written as "0"). Erased objects are not written. Objects of kinds that no class reads
// (read from DXF files) are AcDbProxyObject/AcDbProxyEntity objects and filed as such.
// Reading refuses a file whose objects use a class that is not registered, rather than
// dropping data.

#include <cstdint>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/mfc/CString.h"

namespace vqdb {

constexpr std::uint32_t kNativeFormatVersion = kCurrentStreamVersion;

// True when the bytes start with the native format's magic header.
bool IsNativeDrawing(const std::uint8_t* data, std::size_t size);
// The format version that a native file's header names; 0 when the bytes hold no header.
std::uint32_t NativeFormatVersionOf(const std::uint8_t* data, std::size_t size);

// Writes every live object of the database. On failure `message` says which object failed.
Acad::ErrorStatus WriteNativeDrawing(AcDbDatabase& database, std::vector<std::uint8_t>& bytes,
                                     CString& message);

// Reads a drawing into a database that holds no objects yet. On failure `message` names
// the byte offset and what was wrong there; the database then holds the objects read
// before the fault and is meant to be discarded.
Acad::ErrorStatus ReadNativeDrawing(AcDbDatabase& database, std::vector<std::uint8_t> bytes,
                                    CString& message);

}  // namespace vqdb
