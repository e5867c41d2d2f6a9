#pragma once

namespace kib {

class Mesh;
class Painter;
struct PictureStyle;
struct Rect;

/// Adds a picture in that style, filling `rect`, to the mesh.
void BuildPictureMesh(Mesh& mesh, const PictureStyle& style, const Rect& rect, Painter& painter);

}  // namespace kib
