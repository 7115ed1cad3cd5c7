#pragma once

namespace cartolo::canvas {

// Exposes each item of the canvas's sheet to assistive technology as a child
// of the canvas (name: source and size; state: selected). Once per process.
void installCanvasAccessibility();

} // namespace cartolo::canvas
