package puzzle.harness;

import java.util.PriorityQueue;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The time the desktop host's Java side waits on. By default it is the wall clock. A script run makes
 * it virtual: it moves on only by the frames the host runs, one sixtieth of a second each, never by
 * the wall clock, so that what is due after a delay comes at the same frame on any machine, however
 * busy.
 */
public final class HostTime {
    private static final ScheduledExecutorService timer = Executors.newSingleThreadScheduledExecutor(r -> {
        Thread t = new Thread(r, "sandbox-timer");
        t.setDaemon(true);
        return t;
    });

    /** Work due at a virtual time, in the order it was asked for among work due at the same time. */
    private static final class Due implements Comparable<Due> {
        final long micros;
        final long order;
        final Runnable task;

        Due(long micros, long order, Runnable task) {
            this.micros = micros;
            this.order = order;
            this.task = task;
        }

        @Override
        public int compareTo(Due other) {
            return micros != other.micros ? Long.compare(micros, other.micros)
                                          : Long.compare(order, other.order);
        }
    }

    private static final PriorityQueue<Due> due = new PriorityQueue<>();
    private static volatile boolean virtual;
    private static long frames;
    private static long asked;

    private HostTime() {}

    /** From now on, time moves only with nextFrame. */
    static void useVirtual() {
        virtual = true;
    }

    public static boolean isVirtual() {
        return virtual;
    }

    /** Virtual microseconds since the start: the frames run so far. */
    static synchronized long micros() {
        return frames * 1_000_000L / 60;
    }

    /** The next frame's time has come. */
    static synchronized void nextFrame() {
        frames++;
    }

    /**
     * Runs the task after that many milliseconds: on the sandbox's timer thread by the wall clock, or,
     * in virtual time, on the host's frame loop once a frame reaches its time (runDue).
     */
    public static void schedule(long millis, Runnable task) {
        if (!virtual) {
            timer.schedule(task, millis, TimeUnit.MILLISECONDS);
            return;
        }
        synchronized (HostTime.class) {
            due.add(new Due(micros() + millis * 1000, asked++, task));
        }
    }

    /** Runs, in order, the virtual work whose time has come, also what that work asks for at once. */
    static void runDue() {
        while (true) {
            Runnable task;
            synchronized (HostTime.class) {
                Due next = due.peek();
                if (next == null || next.micros > micros()) {
                    return;
                }
                task = due.poll().task;
            }
            task.run();
        }
    }
}
