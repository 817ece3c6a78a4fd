"""What the shots share."""

SIZE = (1280, 720)


def progress(time, start, duration):
    """How far something that starts at a time has come, from 0 to 1."""
    return min(max((time - start) / duration, 0), 1)
