#pragma once
// The commands of the sibling module. Covers are kept in the drawing's named values (the
// toolbox's "VQ_SYSTEMVAR" store) so that they travel with the drawing:
//   VQSETCOVERS  asks for the concrete cover of each edge (millimetres, "25,30,25,30";
//                one value covers every edge) and the stirrup marking, and stores them;
//   VQCOVERBARS  asks for a layer and offsets every closed polyline of model space on it
//                inwards by the stored covers to the outline of its bars, drawn on the same
//                layer, then stores the stirrup's rebar rows on the outline.

namespace sibling {

void SetCoversCommand();
void CoverBarsCommand();

}  // namespace sibling
