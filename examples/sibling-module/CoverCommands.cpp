/*
 * Stores concrete covers and a stirrup marking in the drawing and later draws bar outlines from
 * them. The two commands share no memory: SetCoversCommand writes two named values and
 * CoverBarsCommand reads them back, so the first must have stored them in a drawing before the
 * second can work there. CoverBarsCommand parses the covers once, collects the outlines of a
 * layer, and for each one draws the bars before it files the rebar rows on the outline.
 */
#include "CoverCommands.h"

#include <string>
#include <vector>

#include "CoverList.h"
#include "data/CLiangGraphiGJDataOp_Update.h"
#include "data/CVqDwgNamedDict.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"
#include "host/ed/EditorInput.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace sibling {

namespace {

// These names are the keys under which drawings hold the values; with a changed name, values
// already stored are no longer found.
const CString kCoversName = L"VqSibling.Covers";
const CString kStirrupName = L"VqSibling.Stirrup";
// The rebar rows stored on each outline, in row 0 of the beam's table.
const CString kStirrupRow = L"箍筋";
const CString kBarLengthRow = L"箍筋外框长度";

AcDbDatabase* Drawing() { return acdbHostApplicationServices()->workingDatabase(); }

// Asks for text; false when the person cancels or gives nothing.
bool AskText(const wchar_t* prompt, CString& text) {
    wchar_t answer[kAcedInputBufferLength] = {};
    // The 1 allows spaces in the answer, so "25, 30" arrives whole instead of ending at the blank.
    if (acedGetString(1, prompt, answer) != RTNORM || answer[0] == L'\0') return false;
    text = answer;
    return true;
}

// The closed polylines of model space on the layer, in drawing order.
std::vector<AcDbObjectId> OutlinesOnLayer(AcDbDatabase& drawing, const CString& layer) {
    std::vector<AcDbObjectId> outlines;
    CVqAcDbOpenAction<AcDbBlockTableRecord> space;
    if (space.OpenObject(drawing.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return outlines;
    for (AcDbObjectId id : space->entityIds()) {
        CVqAcDbOpenAction<AcDbPolyline> polyline;
        // An entity that does not open as a polyline is passed over, not treated as an error.
        if (polyline.OpenObject(id, AcDb::kForRead) != Acad::eOk) continue;
        // Layer names are compared without regard to case, so "beams" finds the outlines on
        // "BEAMS".
        if (polyline->isClosed() && polyline->layer().CompareNoCase(layer) == 0) {
            outlines.push_back(id);
        }
    }
    return outlines;
}

// Offsets one outline by its covers with the toolbox's polyline offset and appends the
// bar outline; its length, or a negative value with the reason printed.
double DrawBarOutline(AcDbObjectId id, const std::vector<double>& covers) {
    CVqAcDbOpenAction<AcDbPolyline> outline;
    if (outline.OpenObject(id, AcDb::kForRead) != Acad::eOk) return -1.0;
    const unsigned edges = outline->numVerts();
    // A closed polyline has as many edges as vertices, so the vertex count serves for both. Covers
    // 25,30,25,30 fit a rectangle; a triangle with the same four covers is refused, while a single
    // cover fits either.
    if (covers.size() != 1 && covers.size() != edges) {
        acutPrintf(L"\n%s: %u edges but %u covers, left alone", id.handle().toString().GetString(),
                   edges, static_cast<unsigned>(covers.size()));
        return -1.0;
    }
    AcGeDoubleArray distances;
    // A lone cover is repeated for each edge: "25" on a rectangle gives the distances 25, 25, 25,
    // 25.
    for (unsigned i = 0; i < edges; ++i) distances.append(covers[covers.size() == 1 ? 0 : i]);
    // The new polyline belongs to this function until append succeeds, so each failure up to there
    // deletes it. After that the database owns it and it is only closed.
    auto* bars = new AcDbPolyline();
    if (!CVQGeoOpr::Instance()->MovePoly(*outline.object(), distances, *bars)) {
        delete bars;
        acutPrintf(L"\n%s: the covers leave no bar outline", id.handle().toString().GetString());
        return -1.0;
    }
    bars->setLayer(outline->layerId());
    bars->setColorIndex(4);
    outline.CloseAction();
    AcDbObjectId barsId;
    if (!CGUtilDb::append(bars, barsId)) {
        delete bars;
        return -1.0;
    }
    double end = 0.0;
    double length = 0.0;
    bars->getEndParam(end);
    // The distance along the curve at its end parameter is its whole length.
    bars->getDistAtParam(end, length);
    bars->close();
    return length;
}

}  // namespace

void SetCoversCommand() {
    CString coversText;
    CString stirrup;
    if (!AskText(L"\nConcrete cover of each edge (mm, separated by commas): ", coversText)) return;
    // Parsed here only as a check, with the parser CoverBarsCommand uses, so a list it would
    // refuse is not stored. What goes into the drawing is the text as typed.
    if (ReadCovers(coversText).empty()) {
        acutPrintf(L"\n\"%s\" is not a list of positive numbers", coversText.GetString());
        return;
    }
    if (!AskText(L"\nStirrup marking: ", stirrup)) return;
    if (!VqData::CVqDwgNamedDict::SetData(Drawing(), kCoversName, coversText) ||
        !VqData::CVqDwgNamedDict::SetData(Drawing(), kStirrupName, stirrup)) {
        acutPrintf(L"\nthe covers cannot be stored in the drawing");
        return;
    }
    acutPrintf(L"\nstored covers %s and stirrup %s", coversText.GetString(), stirrup.GetString());
}

void CoverBarsCommand() {
    AcDbDatabase* drawing = Drawing();
    CString coversText;
    CString stirrup;
    if (!VqData::CVqDwgNamedDict::GetData(drawing, kCoversName, coversText) ||
        !VqData::CVqDwgNamedDict::GetData(drawing, kStirrupName, stirrup)) {
        acutPrintf(L"\nthe drawing holds no covers: run VQSETCOVERS first");
        return;
    }
    const std::vector<double> covers = ReadCovers(coversText);
    // The text comes from the drawing, so it is checked again although SetCoversCommand turns bad
    // lists away.
    if (covers.empty()) {
        acutPrintf(L"\nthe stored covers \"%s\" are not a list of positive numbers",
                   coversText.GetString());
        return;
    }
    CString layer;
    if (!AskText(L"\nLayer of the outlines: ", layer)) return;
    int done = 0;
    // The list of outlines is complete before the first bar is drawn. The bars land on the same
    // layer, and collecting while drawing could offset them in their turn.
    for (AcDbObjectId id : OutlinesOnLayer(*drawing, layer)) {
        const double length = DrawBarOutline(id, covers);
        if (length < 0.0) continue;
        CString lengthText;
        // Stored in whole millimetres: a length of 1234.6 becomes "1235".
        lengthText.Format(L"%.0f", length);
        if (!VqData::CLiangGraphiGJDataOp_Update::SetDataToObj(id, 0, kStirrupRow, stirrup) ||
            !VqData::CLiangGraphiGJDataOp_Update::SetDataToObj(id, 0, kBarLengthRow, lengthText)) {
            acutPrintf(L"\n%s: the rebar rows cannot be stored",
                       id.handle().toString().GetString());
            continue;
        }
        acutPrintf(L"\n%s: bar outline %s mm long, stirrup %s", id.handle().toString().GetString(),
                   lengthText.GetString(), stirrup.GetString());
        // Counts an outline only when its bars were drawn and both rows were stored.
        ++done;
    }
    acutPrintf(L"\n%d outline(s) on layer %s given their bars\n", done, layer.GetString());
}

}  // namespace sibling
