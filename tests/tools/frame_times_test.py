"""The sum of a run's frame times: percentiles by nearest rank, late frames per hundred, and the frames asked for."""
import os, subprocess, sys, tempfile, unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "frame_times.py")
HEADER = "frame\tat_s\twork_ms\tdraw_ms\tpresent_ms\tinterval_ms\tmain_cpu_ms\tprocess_cpu_ms\ttarget_fps\tlate\n"


def summarise(rows, *flags):
    with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False) as file:
        file.write(HEADER + "".join("\t".join(map(str, row)) + "\n" for row in rows))
    try:
        return subprocess.run([sys.executable, SCRIPT, file.name, *flags], check=True, capture_output=True,
                              text=True).stdout
    finally:
        os.unlink(file.name)


def frame(index, work, late=0, rate=60):
    # Shuffled, so that the sums cannot lean on the order of the file.
    return [index, index / 60, work, work / 2, work / 4, 1000 / 60, work / 8, work * 4, rate, late]


class FrameTimesTest(unittest.TestCase):
    def test_percentiles_and_late_frames_of_a_hundred(self):
        rows = [frame(i, (i * 37) % 100 + 1, late=int(i in (3, 70))) for i in range(100)]
        out = summarise(rows)
        # From the first frame's start to the end of the last one's work (64 ms): 99/60 s + 0.064 s.
        self.assertIn("100 frames in 1.7 s: 58.3 a second, asked for 60\n", out)
        self.assertIn("late: 2 (2.0 in 100)", out)
        work = next(line for line in out.splitlines() if line.startswith("work"))
        self.assertEqual(work.split()[1:], ["50.00", "95.00", "99.00", "100.00"])
        painter = next(line for line in out.splitlines() if line.startswith("painter"))
        self.assertEqual(painter.split()[1:3], ["25.00", "47.50"])

    def test_only_the_span_asked_for_counts(self):
        rows = [frame(i, 5 if i < 60 else 40, late=int(i >= 60), rate=30 if i >= 60 else 60) for i in range(120)]
        out = summarise(rows, "--to", "1")
        self.assertIn("60 frames in", out)
        self.assertIn("late: 0 (0.0 in 100)", out)
        self.assertIn("asked for 60\n", out)
        self.assertIn("asked for 30 and 60", summarise(rows))
        self.assertIn("late: 60 (100.0 in 100)", summarise(rows, "--from", "1"))
        self.assertIn("no frames", summarise(rows, "--from", "5"))
        self.assertIn("60 frames in", summarise(rows, "--rate", "30"))
        self.assertIn("late: 0 (0.0 in 100)", summarise(rows, "--rate", "60"))


if __name__ == "__main__":
    unittest.main()
