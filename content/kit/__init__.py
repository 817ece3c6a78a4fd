"""What the bakers share: where things go, the palette, SVG drawing and atlas packing."""
