#pragma once

#include "base/color.hpp"
#include "base/function_ref.hpp"

namespace kib {

class Mesh;
class Painter;
class TextBlock;
struct Shadow;

/// Adds an arranged text to the mesh. `inkFor` gives the colour in which that of a tag is drawn.
void BuildTextMesh(Mesh& mesh, const TextBlock& block, const Shadow& shadow, FunctionRef<Color(Color)> inkFor,
                   Painter& painter);

}  // namespace kib
